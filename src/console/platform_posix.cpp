#include <csignal>
#include <cstdint>

#include "console/platform.h"
#include "console/platform_variant.h"
#include "console/system_calls.h"

namespace platform {

std::size_t read_request(descriptor /*source*/, std::size_t capacity) { return capacity; }

std::size_t input_in(descriptor /*source*/, const char* /*block*/, std::size_t count) {
    return count;
}

void seek_back(descriptor source, std::size_t count) {
    if (count != 0) {
        // Failing is the normal answer of a terminal or a pipe, and there is nothing to undo.
        static_cast<void>(system_calls::seek_relative(source, -static_cast<std::int64_t>(count)));
    }
}

// A write refused by a pipe with no reader (SIGPIPE) or by a file-size limit (SIGXFSZ) is then
// an error like any other, told as the program ends, not the silent end of the process.
void set_up_console() {
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
}

}  // namespace platform
