#pragma once

#include "console/input_stream.h"
#include "console/output_stream.h"
#include "console/platform/platform.h"

namespace console {

// Sets the process up for the console streams as it is made.
struct console_set_up {
    console_set_up() { platform::set_up_console(); }
};

// The process's own streams on its standard descriptors: standard input tied to standard
// output, and standard error. The console is set up before the first of them is made, by a
// base, since bases are made before members; they are made in the order written here and
// end in the reverse order, standard output last.
struct standard_streams : private console_set_up {
    output_stream output{platform::standard_output_descriptor};
    output_stream errors{platform::standard_error_descriptor};
    input_stream input{platform::standard_input_descriptor, output, platform::standard_input_end};
};

}  // namespace console
