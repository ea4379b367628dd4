#pragma once

#include <string_view>

#include "console/input_stream.h"
#include "console/output_stream.h"

namespace console {

// The program's console: set up before main starts and shut down after it returns.
// Shutting down writes out what is pending, moves standard input back over what was read
// ahead but not taken where the source allows it, and ends the process with status 1, with
// a message, if standard output refused any of the text.
extern output_stream standard_output;
extern input_stream standard_input;

// Writes "fph: MESSAGE\n" to standard error in one piece, or "fph: MESSAGE: CAUSE\n" with the
// system's text for the error number `error` as the cause.
void report_error(std::string_view message, int error = 0);

}  // namespace console
