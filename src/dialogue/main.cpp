// fph: asks for the minutes played and the frags scored, and answers with frags per hour.

#include <cstdint>
#include <string_view>

#include "console/number_entry.h"
#include "console/standard_streams.h"
#include "dialogue/report_rate.h"
#include "dialogue/texts.h"

namespace {

// Ends the dialogue without a rate: whatever it showed is written out first, so that the
// message follows it.
int stop_without_rate(std::string_view message, int error = 0) {
    console::standard_output.write_out();
    console::report_error(message, error);
    return 1;
}

}  // namespace

int main() {
    using console::read_number_entry;
    using console::standard_input;
    using console::standard_output;

    std::int32_t time = 0;
    std::int32_t frags = 0;

    standard_output.write(dialogue_texts::banner);
    standard_output.write(dialogue_texts::separator);
    standard_output.write(dialogue_texts::time_prompt);
    const bool time_given = read_number_entry(standard_input, time);
    standard_output.write(dialogue_texts::frags_prompt);
    const bool frags_given = read_number_entry(standard_input, frags);

    // The first of these that holds is the one cause told. A read error comes first: the
    // input may have been cut in the middle of a number, so no value read is trusted.
    if (standard_input.error() != 0) {
        return stop_without_rate("read error", standard_input.error());
    }
    if (!time_given) {
        return stop_without_rate(dialogue_texts::no_time);
    }
    if (time == 0) {
        return stop_without_rate(dialogue_texts::zero_time);
    }
    if (!frags_given) {
        return stop_without_rate(dialogue_texts::no_frags);
    }
    report_rate(frags, time);
    return 0;
}
