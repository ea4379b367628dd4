#include "dialogue/dialogue.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "console/number_entry.h"
#include "dialogue/report_rate.h"
#include "dialogue/texts.h"

namespace dialogue {

namespace {

using console::entry_result;

// Tells `cause` on `errors` as one line, with the system's text for `error` after it unless
// that is 0. The line goes out at once, in one piece: it is shorter than the stream's buffer.
void tell(console::output_stream& errors, std::string_view cause, int error = 0) {
    errors.write(message_prefix);
    errors.write(cause);
    if (error != 0) {
        errors.write(detail_separator);
        errors.write_error_text(error);
    }
    errors.write(message_end);
    errors.write_out();
}

// Why a dialogue has no rate: the cause told, and the system's error number behind it, or 0.
struct no_rate {
    std::string_view cause;
    int error = 0;
};

// Asks for the time and the frags, reads them and shows the rate; or, when there is none,
// gives back why, having shown no more than the questions.
std::optional<no_rate> ask_and_answer(console::input_stream& input,
                                      console::output_stream& output) {
    std::int32_t time = 0;
    std::int32_t frags = 0;

    output.write(banner);
    output.write(separator);
    output.write(time_prompt);
    const entry_result time_read = console::read_number_entry(input, time);
    output.write(frags_prompt);
    const entry_result frags_read = console::read_number_entry(input, frags);

    // The first of these that holds is the one cause told. A read error comes first: the
    // input may have been cut in the middle of a number, so no value read is trusted.
    if (input.error() != 0) {
        return no_rate{read_error, input.error()};
    }
    if (time_read == entry_result::untouched) {
        return no_rate{no_time};
    }
    if (time_read == entry_result::no_digits) {
        return no_rate{time_not_a_number};
    }
    if (time == 0) {
        return no_rate{zero_time};
    }
    // A frags entry without digits is 0 frags, but one that read nothing is no answer.
    if (frags_read == entry_result::untouched) {
        return no_rate{no_frags};
    }
    report_rate(output, frags, time);
    return std::nullopt;
}

}  // namespace

int run(console::input_stream& input, console::output_stream& output,
        console::output_stream& errors) {
    const std::optional<no_rate> why_no_rate = ask_and_answer(input, output);
    // All that the dialogue showed goes out before any message, so that the message follows
    // it. The result line is pending too: no number entry follows it to write it out.
    output.write_out();
    if (why_no_rate) {
        tell(errors, why_no_rate->cause, why_no_rate->error);
    }
    if (output.error() != 0) {
        // Told only now, once the last of the text has been refused, and once.
        tell(errors, write_error, output.error());
        return 1;
    }
    return why_no_rate ? 1 : 0;
}

}  // namespace dialogue
