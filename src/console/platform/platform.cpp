#include "console/platform/platform.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "console/platform/system_calls.h"

namespace console::platform {

namespace {

// A descriptor left non-blocking by whoever shares it answers "try again" instead of
// waiting. EWOULDBLOCK is the same number as EAGAIN on most systems, but not on all.
bool is_try_again(std::ptrdiff_t result) { return result == -EAGAIN || result == -EWOULDBLOCK; }

// A call that failed with minus `error`, or a wait that did: 0 when it is worth calling again
// (an interrupted call), else the error number to report.
int error_to_report(std::ptrdiff_t result) {
    return result == -EINTR ? 0 : static_cast<int>(-result);
}

}  // namespace

read_result read_some(descriptor source, char* into, std::size_t capacity) {
    const std::size_t request = std::min(capacity, read_limit(source));
    for (;;) {
        const std::ptrdiff_t count = read(source, into, request);
        if (count >= 0) {
            return {static_cast<std::size_t>(count), 0};
        }
        const int error = is_try_again(count) ? error_to_report(wait_until_readable(source))
                                              : error_to_report(count);
        if (error != 0) {
            return {0, error};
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
        const int error = is_try_again(count) ? error_to_report(wait_until_writable(sink))
                                              : error_to_report(count);
        if (error != 0) {
            return error;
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
