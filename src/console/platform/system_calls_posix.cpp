#include <poll.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>

#include "console/platform/system_calls.h"

namespace system_calls {

std::ptrdiff_t read(int descriptor, char* into, std::size_t capacity) {
    const ssize_t count = ::read(descriptor, into, capacity);
    return count < 0 ? -errno : count;
}

std::ptrdiff_t write(int descriptor, const char* data, std::size_t size) {
    const ssize_t count = ::write(descriptor, data, size);
    return count < 0 ? -errno : count;
}

std::int64_t seek_relative(int descriptor, std::int64_t offset) {
    const off_t position = ::lseek(descriptor, static_cast<off_t>(offset), SEEK_CUR);
    return position < 0 ? -errno : position;
}

namespace {

int wait_for(int descriptor, short event) {
    pollfd ready{descriptor, event, 0};
    return ::poll(&ready, 1, -1) < 0 ? -errno : 0;
}

}  // namespace

int wait_until_readable(int descriptor) { return wait_for(descriptor, POLLIN); }

int wait_until_writable(int descriptor) { return wait_for(descriptor, POLLOUT); }

std::size_t read_limit(int /*descriptor*/) { return SIZE_MAX; }

// A write refused by a pipe with no reader (SIGPIPE) or by a file-size limit (SIGXFSZ) is then
// an error like any other, told as the program ends, not the silent end of the process.
void set_up_console() {
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
}

}  // namespace system_calls
