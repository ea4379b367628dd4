#include "console/platform.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "console/system_calls.h"

namespace platform {

read_result read_some(descriptor source, char* into, std::size_t capacity) {
    for (;;) {
        const std::ptrdiff_t count = system_calls::read(source, into, capacity);
        if (count >= 0) {
            return {static_cast<std::size_t>(count), 0};
        }
        if (count != -EINTR) {
            return {0, static_cast<int>(-count)};
        }
    }
}

int write_all(descriptor sink, std::string_view data) {
    while (!data.empty()) {
        const std::ptrdiff_t count = system_calls::write(sink, data.data(), data.size());
        if (count > 0) {
            data.remove_prefix(static_cast<std::size_t>(count));
        } else if (count == 0) {
            // Taking nothing and reporting no error would loop for ever; a full device does this.
            return ENOSPC;
        } else if (count != -EINTR) {
            return static_cast<int>(-count);
        }
    }
    return 0;
}

void exit_now(int status) { std::_Exit(status); }

const char* error_text(int error) { return std::strerror(error); }

}  // namespace platform
