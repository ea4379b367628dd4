#include "console/standard_streams.h"

#include <algorithm>
#include <cstring>

#include "console/platform/platform.h"

namespace console {

constinit output_stream standard_output{platform::standard_output_descriptor};
// Set up as the program starts, after the output stream it is tied to, which needs no setting
// up at all.
input_stream standard_input{platform::standard_input_descriptor, standard_output};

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
        append(platform::error_text(error));
    }
    line[length++] = '\n';
    // Nothing is left to tell of a standard error that refuses this.
    static_cast<void>(platform::write_all(platform::standard_error_descriptor, {line, length}));
}

namespace {

// The console's life around main's: set up before main starts, shut down after it returns,
// when the result line is still pending. Two functions that the C library runs just before
// and just after main say that more plainly than an object kept only for its lifetime.
[[gnu::constructor]] void set_up() { platform::set_up_console(); }

// A read error is main's to tell, since it decides whether there is a rate; a refused output
// can only be told here, once the last of it has been refused.
[[gnu::destructor]] void shut_down() {
    standard_input.rewind_read_ahead();
    standard_output.write_out();
    if (standard_output.error() != 0) {
        report_error("write error", standard_output.error());
        platform::exit_now(1);
    }
}

}  // namespace

}  // namespace console
