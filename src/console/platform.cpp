#include "console/platform.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "console/platform_variant.h"
#include "console/system_calls.h"

namespace platform {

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
    const std::size_t request = read_request(source, capacity);
    if (request == 0) {
        return {0, 0};
    }
    for (;;) {
        const std::ptrdiff_t count = system_calls::read(source, into, request);
        if (count >= 0) {
            return {input_in(source, into, static_cast<std::size_t>(count)), 0};
        }
        const int error = is_try_again(count)
                              ? error_to_report(system_calls::wait_until_readable(source))
                              : error_to_report(count);
        if (error != 0) {
            return {0, error};
        }
    }
}

int write_all(descriptor sink, std::string_view data) {
    while (!data.empty()) {
        const std::ptrdiff_t count = system_calls::write(sink, data.data(), data.size());
        if (count > 0) {
            data.remove_prefix(static_cast<std::size_t>(count));
            continue;
        }
        if (count == 0) {
            // Taking nothing and reporting no error would loop for ever; a full device does this.
            return ENOSPC;
        }
        const int error = is_try_again(count)
                              ? error_to_report(system_calls::wait_until_writable(sink))
                              : error_to_report(count);
        if (error != 0) {
            return error;
        }
    }
    return 0;
}

void exit_now(int status) { std::_Exit(status); }

const char* error_text(int error) { return std::strerror(error); }

}  // namespace platform
