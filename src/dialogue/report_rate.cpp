/*
 * Leaves the result line pending in the stream; the caller writes it out, as dialogue::run does.
 */
#include "dialogue/report_rate.h"

#include "dialogue/frags_per_hour.h"
#include "dialogue/texts.h"

namespace dialogue {

void report_rate(console::output_stream& output, std::int32_t frags, std::int32_t time) {
    const std::int32_t rate = frags_per_hour(frags, time);
    output.write(result_prefix);
    output.write_decimal(rate);
}

}  // namespace dialogue
