#include <io.h>
#include <sys/stat.h>
#include <winerror.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "console/system_calls.h"

namespace system_calls {

namespace {

// The C runtime counts in int.
unsigned int clamp_count(std::size_t count) {
    return static_cast<unsigned int>(std::min<std::size_t>(count, INT_MAX));
}

// The error number of the call that just failed. The C runtime knows no broken pipe for a
// pipe whose reader has gone and calls it an invalid argument; its system error says what
// happened, and the message should say it as it does elsewhere.
int last_error() {
    if (_doserrno == ERROR_NO_DATA || _doserrno == ERROR_BROKEN_PIPE) {
        return EPIPE;
    }
    return errno;
}

}  // namespace

std::ptrdiff_t read(int descriptor, char* into, std::size_t capacity) {
    const int count = ::_read(descriptor, into, clamp_count(capacity));
    return count < 0 ? -last_error() : count;
}

std::ptrdiff_t write(int descriptor, const char* data, std::size_t size) {
    const int count = ::_write(descriptor, data, clamp_count(size));
    return count < 0 ? -last_error() : count;
}

// Only a disk file is moved: the system leaves the outcome of moving a pipe or a console
// undefined, rather than refusing it.
std::int64_t seek_relative(int descriptor, std::int64_t offset) {
    struct _stati64 status {};
    if (::_fstati64(descriptor, &status) != 0) {
        return -errno;
    }
    if ((status.st_mode & _S_IFMT) != _S_IFREG) {
        return -ESPIPE;
    }
    const __int64 position = ::_lseeki64(descriptor, offset, SEEK_CUR);
    return position < 0 ? -errno : position;
}

// The C runtime's descriptors block, so no call answers "try again", and there is nothing
// to wait with: the answer stands.
int wait_until_readable(int /*descriptor*/) { return -EAGAIN; }

int wait_until_writable(int /*descriptor*/) { return -EAGAIN; }

}  // namespace system_calls
