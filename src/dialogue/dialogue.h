#pragma once

#include "console/input_stream.h"
#include "console/output_stream.h"

namespace dialogue {

// The whole dialogue over the streams it is given: asks on `output` for the minutes played
// and the frags scored, reads them from `input`, and answers with frags per hour. Without a
// rate it tells the one cause on `errors` instead, after all that `output` showed. It ends
// with everything written out, and returns the exit status: 0 for a rate shown, 1 for no
// rate or an output that refused any of the text, which is then told on `errors` too.
int run(console::input_stream& input, console::output_stream& output,
        console::output_stream& errors);

}  // namespace dialogue
