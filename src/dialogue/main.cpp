// fph: asks for the minutes played and the frags scored, and answers with frags per hour.

#include <cstdint>

#include "console/number_entry.h"
#include "console/standard_streams.h"
#include "dialogue/report_rate.h"

namespace {

// No rate exists for no time played. Whatever the dialogue showed is written out first, so
// the message follows it.
int refuse_zero_time() {
    console::standard_output.write_out();
    console::report_error("the time must not be 0 minutes");
    return 1;
}

}  // namespace

int main() {
    using console::read_number_entry;
    using console::standard_input;
    using console::standard_output;

    // An entry that assigns nothing leaves 0, the value an entry without digits assigns.
    std::int32_t time = 0;
    std::int32_t frags = 0;

    standard_output.write(
        "ZORVEK -- Vrennick\n"
        "Follow the simple on screen instructions to get your FPH\n");
    standard_output.write(
        "----------------------------------------------------\n"
        "----------------------------------------------------\n");
    standard_output.write("Time :\n");
    read_number_entry(standard_input, time);
    standard_output.write("Frags : \n");
    read_number_entry(standard_input, frags);

    if (time == 0) {
        return refuse_zero_time();
    }
    report_rate(frags, time);
    return 0;
}
