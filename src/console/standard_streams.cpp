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
        append(platform::error_text(error));
    }
    line[length++] = '\n';
    // Nothing is left to tell of a standard error that refuses this.
    static_cast<void>(platform::write_all(platform::standard_error, {line, length}));
}

namespace {

void shut_down() {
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

// The console's life around main's: constructed before main starts, destroyed after it
// returns, when the result line is still pending.
struct console_lifetime {
    console_lifetime() { platform::set_up_console(); }
    ~console_lifetime() { shut_down(); }
    console_lifetime(const console_lifetime&) = delete;
    console_lifetime& operator=(const console_lifetime&) = delete;
};

const console_lifetime lifetime;

}  // namespace

}  // namespace console
