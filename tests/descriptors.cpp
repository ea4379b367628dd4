/*
 * Makes the files and pipes that the stream tests run on, and reads back what they hold.
 */
#include "descriptors.h"

#include <fcntl.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void give_up(const char* what) {
    std::perror(what);
    std::abort();
}

}  // namespace

unique_fd file_with(std::string_view contents) {
    std::FILE* file = std::tmpfile();
    if (file == nullptr) {
        give_up("tmpfile");
    }
    // The duplicate keeps the temporary file open once fclose has closed the stream's own
    // descriptor. Numbers below 3 are passed over, so it never lands on a standard stream.
    unique_fd fd{::fcntl(fileno(file), F_DUPFD_CLOEXEC, 3)};
    std::fclose(file);
    while (!contents.empty()) {
        const ssize_t count = ::write(fd.get(), contents.data(), contents.size());
        if (count <= 0) {
            give_up("write");
        }
        contents.remove_prefix(static_cast<std::size_t>(count));
    }
    ::lseek(fd.get(), 0, SEEK_SET);
    return fd;
}

pipe_ends nonblocking_pipe() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        give_up("pipe2");
    }
    ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
    return {unique_fd{ends[0]}, unique_fd{ends[1]}};
}

std::string drain(int fd) {
    std::string text;
    char chunk[65536];
    ssize_t count = 0;
    // Ends at 0, the end of the input, or at -1, which an empty non-blocking pipe gives while its
    // write end is still open.
    while ((count = ::read(fd, chunk, sizeof chunk)) > 0) {
        text.append(chunk, static_cast<std::size_t>(count));
    }
    return text;
}

int closed_descriptor() {
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(fd);
    return fd;
}
