#include "dialogue/report_rate.h"

#include "console/standard_streams.h"
#include "dialogue/frags_per_hour.h"
#include "dialogue/texts.h"

void report_rate(std::int32_t frags, std::int32_t time) {
    const std::int32_t rate = frags_per_hour(frags, time);
    console::standard_output.write(dialogue_texts::result_prefix);
    console::standard_output.write_decimal(rate);
}
