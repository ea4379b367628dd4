#include "console/standard_streams.h"

#include <algorithm>
#include <cstring>

#include "console/platform.h"

namespace console {

constinit output_stream standard_output{platform::standard_output};
// Set up as the program starts, after the output stream it is tied to, which needs no setting
// up at all.
input_stream standard_input{platform::standard_input, standard_output};

void report_error(std::string_view message, int error) {
    // Room for the longest message and system error text, which the C library keeps short.
    constexpr std::size_t line_capacity = 256;
    char line[line_capacity];
    std::size_t length = 0;
    const auto append = [&](std::string_view text) {
        const std::size_t count = std::min(text.size(), sizeof line - 1 - length);
        std::memcpy(line + length, text.data(), count);
        length += count;
    };
    append("fph: ");
    append(message);
    if (error != 0) {
        append(": ");
        // Copied up to its end without measuring it first: strlen would be one more function
        // for the dynamic loader to bind at every start, for a message that is rarely written.
        for (const char* cause = platform::error_text(error);
             *cause != '\0' && length < sizeof line - 1; ++cause) {
            line[length++] = *cause;
        }
    }
    line[length++] = '\n';
    // Nothing is left to tell of a standard error that refuses this.
    static_cast<void>(platform::write_all(platform::standard_error, {line, length}));
}

namespace {

// The console's life around main's: set up before main starts, shut down after it returns,
// when the result line is still pending. The C library runs these two from the executable's
// own lists of start and end functions. A static object's destructor would instead be
// registered as the program starts, through one more C library function for the dynamic
// loader to bind.
[[gnu::constructor]] void set_up() { platform::set_up_console(); }

[[gnu::destructor]] void shut_down() {
    standard_input.rewind_read_ahead();
    standard_output.write_out();
    bool failed = false;
    if (standard_output.error() != 0) {
        report_error("write error", standard_output.error());
        failed = true;
    }
    if (standard_input.error() != 0) {
        report_error("read error", standard_input.error());
        failed = true;
    }
    if (failed) {
        platform::exit_now(1);
    }
}

}  // namespace

}  // namespace console
