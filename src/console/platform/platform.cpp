#include "console/platform/platform.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "console/platform/system_calls.h"

namespace console::platform {

namespace {

// A descriptor left non-blocking by whoever shares it answers "try again" instead of
// waiting. EWOULDBLOCK is the same number as EAGAIN on most systems, but not on all.
bool is_try_again(std::ptrdiff_t result) { return result == -EAGAIN || result == -EWOULDBLOCK; }

// The error number that ends a call which failed with minus `failure`, or nullopt when the
// call is to be made again: it was interrupted, or it answered "try again" and the `wait` for
// `waited` that follows then ended (0) or was interrupted itself.
std::optional<int> stopping_error(std::ptrdiff_t failure, int (*wait)(descriptor),
                                  descriptor waited) {
    if (is_try_again(failure)) {
        failure = wait(waited);
    }
    if (failure == 0 || failure == -EINTR) {
        return std::nullopt;
    }
    return static_cast<int>(-failure);
}

}  // namespace

read_result read_some(descriptor source, char* into, std::size_t capacity) {
    const std::size_t request = std::min(capacity, read_limit(source));
    for (;;) {
        const std::ptrdiff_t count = read(source, into, request);
        if (count >= 0) {
            return {static_cast<std::size_t>(count), 0};
        }
        if (const std::optional<int> error = stopping_error(count, wait_until_readable, source)) {
            return {0, *error};
        }
    }
}

int write_all(descriptor sink, std::string_view data) {
    while (!data.empty()) {
        const std::ptrdiff_t count = write(sink, data.data(), data.size());
        if (count > 0) {
            data.remove_prefix(static_cast<std::size_t>(count));
            continue;
        }
        if (count == 0) {
            // A write that takes nothing, yet names no error, would be made again for ever.
            // It is told as the error nearest to it, a sink with no room left.
            return ENOSPC;
        }
        if (const std::optional<int> error = stopping_error(count, wait_until_writable, sink)) {
            return *error;
        }
    }
    return 0;
}

void seek_back(descriptor source, std::size_t count) {
    if (count != 0) {
        // Failing is the normal answer of a terminal or a pipe, and there is nothing to undo.
        static_cast<void>(seek_relative(source, -static_cast<std::int64_t>(count)));
    }
}

std::string_view error_text(int error) { return std::strerror(error); }

}  // namespace console::platform
