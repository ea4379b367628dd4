#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <winerror.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "console/platform/platform.h"
#include "console/platform/system_calls.h"

namespace console::platform {

namespace {

// The C runtime counts in int.
unsigned int clamp_count(std::size_t count) {
    return static_cast<unsigned int>(std::min<std::size_t>(count, INT_MAX));
}

// The error number of the call that just failed. The C runtime knows no broken pipe and
// calls a pipe whose reader has gone an invalid argument; the system's own error says what
// happened, and the message should say it as it does elsewhere. The system has three ways
// to say it: the pipe has been ended, is being closed, or has no process at its other end
// (a named pipe, or under Wine a POSIX pipe).
int last_error() {
    switch (_doserrno) {
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED:
        return EPIPE;
    default:
        return errno;
    }
}

// On older Windows a console read's buffer comes from a heap of 64 KB that the process's
// console calls share, so a request for a whole 64 KiB block can fail with "not enough
// memory". 4 KiB stays well inside it, and a typed line is short anyway.
constexpr std::size_t console_read_size = std::size_t{4} * 1024;

}  // namespace

std::ptrdiff_t read(descriptor source, char* into, std::size_t capacity) {
    const int count = ::_read(source, into, clamp_count(capacity));
    return count < 0 ? -last_error() : count;
}

std::ptrdiff_t write(descriptor sink, const char* data, std::size_t size) {
    const int count = ::_write(sink, data, clamp_count(size));
    return count < 0 ? -last_error() : count;
}

// Only a disk file is moved: the system leaves the outcome of moving a pipe or a console
// undefined, rather than refusing it, so the C runtime's file status is asked first.
std::int64_t seek_relative(descriptor file, std::int64_t offset) {
    struct _stati64 status {};
    if (::_fstati64(file, &status) != 0) {
        return -errno;
    }
    if ((status.st_mode & _S_IFMT) != _S_IFREG) {
        return -ESPIPE;
    }
    const __int64 position = ::_lseeki64(file, offset, SEEK_CUR);
    return position < 0 ? -errno : position;
}

// The C runtime's descriptors block, so no call answers "try again", and there is nothing
// to wait with: the answer stands.
int wait_until_readable(descriptor /*source*/) { return -EAGAIN; }

int wait_until_writable(descriptor /*sink*/) { return -EAGAIN; }

// The C runtime counts a console as a character device, as it does the null device.
std::size_t read_limit(descriptor source) {
    return ::_isatty(source) != 0 ? console_read_size : SIZE_MAX;
}

// As the C runtime's text mode ended it, though standard input is read as bytes: the input
// stream finds the Ctrl-Z itself.
const input_end standard_input_end = input_end::at_first_ctrl_z;

// Standard input is read as bytes, so that the characters read are the file's own, a count
// of them moves its position back exactly, and a final "\r" is not held back to see whether
// "\n" follows. Standard output stays in text mode, so every "\n" written reaches the
// console as "\r\n". Windows has no signal for a refused write: a write to a pipe with no
// reader fails like any other.
void set_up_console() { static_cast<void>(::_setmode(standard_input_descriptor, _O_BINARY)); }

}  // namespace console::platform
