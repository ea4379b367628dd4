#pragma once

// The texts the dialogue writes to its streams, made from the program's own (texts.h), as an
// output stream is handed them: before a descriptor in text mode turns each line end into the
// platform's. The tests and the fuzz target build what they expect from these, and
// texts_test.cpp spells them out.

#include <cstring>
#include <string>
#include <string_view>

#include "dialogue/texts.h"

namespace written {

// What the dialogue shows before it waits for the time, and all that it asks.
inline const std::string prompts_so_far = std::string{dialogue::banner} +
                                          std::string{dialogue::separator} +
                                          std::string{dialogue::time_prompt};
inline const std::string questions = prompts_so_far + std::string{dialogue::frags_prompt};

// The result line, which ends with the rate.
inline std::string result_line(std::string_view rate) {
    return std::string{dialogue::result_prefix} + std::string{rate};
}

// A line told on standard error: `cause`, with the system's text for `error` after it unless
// that is 0. The system's text is the C library's, std::strerror, and not the program's.
inline std::string message_line(std::string_view cause, int error = 0) {
    std::string line{dialogue::message_prefix};
    line += cause;
    if (error != 0) {
        line += dialogue::detail_separator;
        line += std::strerror(error);
    }
    line += dialogue::message_end;
    return line;
}

}  // namespace written
