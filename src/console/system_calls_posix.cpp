/*
 * Hands each call straight to POSIX and folds a failure into the result as minus errno, so a
 * caller need not consult errno. An interrupted call is not repeated here: it comes back as
 * -EINTR.
 */
#include "console/system_calls.h"

#include <cerrno>

#include <poll.h>
#include <sys/types.h>
#include <unistd.h>

namespace system_calls {

std::ptrdiff_t read(int descriptor, char* into, std::size_t capacity) {
    const ssize_t count = ::read(descriptor, into, capacity);
    return count < 0 ? -errno : count;
}

std::ptrdiff_t write(int descriptor, const char* data, std::size_t size) {
    const ssize_t count = ::write(descriptor, data, size);
    return count < 0 ? -errno : count;
}

namespace {

int wait_for(int descriptor, short event) {
    pollfd ready{descriptor, event, 0};
    // The timeout of -1 waits without limit. An error or hang-up on the descriptor also ends the
    // wait with 0, leaving the next read or write to meet it.
    return ::poll(&ready, 1, -1) < 0 ? -errno : 0;
}

}  // namespace

int wait_until_readable(int descriptor) { return wait_for(descriptor, POLLIN); }

int wait_until_writable(int descriptor) { return wait_for(descriptor, POLLOUT); }

std::int64_t seek_relative(int descriptor, std::int64_t offset) {
    const off_t position = ::lseek(descriptor, static_cast<off_t>(offset), SEEK_CUR);
    return position < 0 ? -errno : position;
}

}  // namespace system_calls
