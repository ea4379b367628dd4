/*
 * Builds the expected bytes of a dialogue from prompts and messages, each passed through
 * on_console() once, at start-up, and joined into longer strings after that.
 */
#pragma once

// What the dialogue shows, as the bytes that reach standard output and standard error: on
// Windows every line end arrives as "\r\n".

#include <string>
#include <string_view>

inline std::string on_console(std::string_view text) {
#ifdef _WIN32
    std::string bytes;
    for (const char c : text) {
        // The view of c need only last until the append has copied its byte.
        bytes += c == '\n' ? std::string_view{"\r\n"} : std::string_view{&c, 1};
    }
    return bytes;
#else
    return std::string{text};
#endif
}

inline const std::string prompts_so_far = on_console(
    "ZORVEK -- Vrennick\n"
    "Follow the simple on screen instructions to get your FPH\n"
    "----------------------------------------------------\n"
    "----------------------------------------------------\n"
    "Time :\n");
inline const std::string frags_prompt = on_console("Frags : \n");
inline const std::string every_prompt = prompts_so_far + frags_prompt;
inline const std::string zero_time_message = on_console("fph: the time must not be 0 minutes\n");
inline const std::string no_time_message = on_console("fph: the input ended before the time\n");
inline const std::string no_frags_message = on_console("fph: the input ended before the frags\n");

// Takes the rate as text and adds no line end: "60" gives every prompt, then "Your Frags Per Hour
// : 60".
inline std::string result_line(std::string_view rate) {
    return every_prompt + "Your Frags Per Hour : " + std::string{rate};
}
