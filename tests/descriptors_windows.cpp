/*
 * Makes test files, pipes and the null device through the Windows C runtime, and moves bytes in
 * chunks of at most 64 KiB. What it hands out open is binary, so line ends pass unchanged, and is
 * not inherited by a started program. A file or pipe that cannot be made aborts the run through
 * give_up().
 */
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "descriptors.h"

namespace {

HANDLE handle_of(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

constexpr unsigned int chunk_size = 65536;

}  // namespace

const std::string_view text_mode_line_end = "\r\n";

void give_up(const char* what) {
    std::fprintf(stderr, "%s failed: system error %lu\n", what, GetLastError());
    std::abort();
}

void close_descriptor(int fd) { ::_close(fd); }

unique_fd file_with(std::string_view contents) {
    char folder[MAX_PATH];
    char path[MAX_PATH];
    if (GetTempPathA(sizeof folder, folder) == 0 || GetTempFileNameA(folder, "fph", 0, path) == 0) {
        give_up("GetTempFileName");
    }
    // GetTempFileNameA has already created the file, so no _O_CREAT is needed; _O_TEMPORARY
    // deletes it once its last descriptor closes.
    unique_fd fd{::_open(path, _O_RDWR | _O_BINARY | _O_TRUNC | _O_TEMPORARY | _O_NOINHERIT,
                         _S_IREAD | _S_IWRITE)};
    if (fd.get() < 0 || !write_text(fd.get(), contents)) {
        give_up("_open");
    }
    ::_lseeki64(fd.get(), 0, SEEK_SET);
    return fd;
}

unique_fd null_device() { return unique_fd{::_open("NUL", _O_RDWR | _O_BINARY | _O_NOINHERIT)}; }

const bool pipes_are_the_systems = true;

pipe_ends make_pipe() {
    int ends[2];
    if (::_pipe(ends, chunk_size, _O_BINARY | _O_NOINHERIT) != 0) {
        give_up("_pipe");
    }
    return {unique_fd{ends[0]}, unique_fd{ends[1]}};
}

// Anonymous pipes cannot be made non-blocking, and need not be: drain() asks first how much a
// pipe holds.
pipe_ends drainable_pipe() { return make_pipe(); }

// An empty pipe gives "" at once, even with its write end open, because _read is called only for
// bytes that PeekNamedPipe has reported.
std::string drain(int fd) {
    if (GetFileType(handle_of(fd)) != FILE_TYPE_PIPE) {
        return read_to_end(fd);
    }
    std::string text;
    char chunk[chunk_size];
    DWORD held = 0;
    while (PeekNamedPipe(handle_of(fd), nullptr, 0, nullptr, &held, nullptr) && held > 0) {
        const int count = ::_read(fd, chunk, held < chunk_size ? held : chunk_size);
        if (count <= 0) {
            break;
        }
        text.append(chunk, static_cast<std::size_t>(count));
    }
    return text;
}

// On a pipe, blocks until every write end is closed.
std::string read_to_end(int fd) {
    std::string text;
    char chunk[chunk_size];
    int count = 0;
    while ((count = ::_read(fd, chunk, chunk_size)) > 0) {
        text.append(chunk, static_cast<std::size_t>(count));
    }
    return text;
}

bool write_text(int fd, std::string_view text) {
    while (!text.empty()) {
        const unsigned int size =
            text.size() < chunk_size ? static_cast<unsigned int>(text.size()) : chunk_size;
        // This may take fewer bytes than asked, so the loop drops just those taken.
        const int count = ::_write(fd, text.data(), size);
        if (count <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// The number is free again and the next open may reuse it, so open everything else first.
int closed_descriptor() {
    const int fd = ::_open("NUL", _O_RDONLY);
    ::_close(fd);
    return fd;
}
