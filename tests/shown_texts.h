#pragma once

// What the console shows of the dialogue: the texts it writes (written_texts.h) as the bytes
// that reach standard output and standard error, where every line end arrives as the
// platform's. The end-to-end tests, which see those bytes, expect these.

#include <string>
#include <string_view>

#include "descriptors.h"
#include "dialogue/texts.h"
#include "written_texts.h"

namespace shown {

inline std::string on_console(std::string_view text) {
    std::string bytes;
    for (const char c : text) {
        bytes += c == '\n' ? text_mode_line_end : std::string_view{&c, 1};
    }
    return bytes;
}

// What fph shows before it waits for the time, and then before it waits for the frags.
inline const std::string prompts_so_far = on_console(written::prompts_so_far);
inline const std::string frags_prompt = on_console(dialogue::frags_prompt);
// All that a dialogue without a rate shows.
inline const std::string every_prompt = on_console(written::questions);

// A line fph tells on standard error: `cause`, and the system's text for `error` unless that
// is 0.
inline std::string error_line(std::string_view cause, int error = 0) {
    return on_console(written::message_line(cause, error));
}
inline const std::string no_time_message = error_line(dialogue::no_time);
inline const std::string not_a_number_message = error_line(dialogue::time_not_a_number);
inline const std::string zero_time_message = error_line(dialogue::zero_time);
inline const std::string no_frags_message = error_line(dialogue::no_frags);

// The result line alone, which has no line end, and all that a dialogue with that rate shows.
using written::result_line;
inline std::string dialogue_with_rate(std::string_view rate) {
    return every_prompt + result_line(rate);
}

}  // namespace shown
