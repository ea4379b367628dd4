// fph: asks for the minutes played and the frags scored, and answers with frags per hour.

#include <cstdint>
#include <string_view>

#include "console/number_entry.h"
#include "console/standard_streams.h"
#include "dialogue/report_rate.h"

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

    standard_output.write(
        "ZORVEK -- Vrennick\n"
        "Follow the simple on screen instructions to get your FPH\n");
    standard_output.write(
        "----------------------------------------------------\n"
        "----------------------------------------------------\n");
    standard_output.write("Time :\n");
    const bool time_given = read_number_entry(standard_input, time);
    standard_output.write("Frags : \n");
    const bool frags_given = read_number_entry(standard_input, frags);

    // The first of these that holds is the one cause told. A read error comes first: the
    // input may have been cut in the middle of a number, so no value read is trusted.
    if (standard_input.error() != 0) {
        return stop_without_rate("read error", standard_input.error());
    }
    if (!time_given) {
        return stop_without_rate("the input ended before the time");
    }
    if (time == 0) {
        return stop_without_rate("the time must not be 0 minutes");
    }
    if (!frags_given) {
        return stop_without_rate("the input ended before the frags");
    }
    report_rate(frags, time);
    return 0;
}
