#pragma once

#include <cstdint>

#include "console/output_stream.h"

namespace dialogue {

// Writes the result line to `output`: "Your Frags Per Hour : " and the rate, with no line
// end after it. `time` must not be 0.
void report_rate(console::output_stream& output, std::int32_t frags, std::int32_t time);

}  // namespace dialogue
