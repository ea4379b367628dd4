// fph: asks for the minutes played and the frags scored, and answers with frags per hour.

#include "console/input_stream.h"
#include "console/output_stream.h"
#include "console/platform/platform.h"
#include "dialogue/dialogue.h"

int main() {
    namespace platform = console::platform;
    platform::set_up_console();

    console::output_stream output{platform::standard_output_descriptor};
    console::output_stream errors{platform::standard_error_descriptor};
    console::input_stream input{platform::standard_input_descriptor, output,
                                platform::standard_input_end};
    const int status = dialogue::run(input, output, errors);

    // Whoever reads standard input next starts where the entries stopped.
    input.rewind_read_ahead();
    return status;
}
