#pragma once

// What the dialogue shows and tells, in one place for the program, its tests and its fuzz
// target. Line ends are "\n"; on Windows standard output and standard error turn each into
// "\r\n".

#include <string_view>

namespace dialogue {

inline constexpr std::string_view banner =
    "ZORVEK -- Vrennick\n"
    "Follow the simple on screen instructions to get your FPH\n";
inline constexpr std::string_view separator =
    "----------------------------------------------------\n"
    "----------------------------------------------------\n";
inline constexpr std::string_view time_prompt = "Time :\n";
inline constexpr std::string_view frags_prompt = "Frags : \n";
// Followed by the rate, with no line end after it.
inline constexpr std::string_view result_prefix = "Your Frags Per Hour : ";

// Each line told on standard error is "fph: CAUSE\n", or "fph: CAUSE: DETAIL\n" with the
// system's text for an error as the detail.
inline constexpr std::string_view message_prefix = "fph: ";
inline constexpr std::string_view detail_separator = ": ";
inline constexpr std::string_view message_end = "\n";

// The causes told, each followed by the system's text for the error.
inline constexpr std::string_view read_error = "read error";
inline constexpr std::string_view write_error = "write error";

// The causes a dialogue without a rate tells, in the order they are asked.
inline constexpr std::string_view no_time = "the input ended before the time";
inline constexpr std::string_view time_not_a_number = "the time is not a number";
inline constexpr std::string_view zero_time = "the time must not be 0 minutes";
inline constexpr std::string_view no_frags = "the input ended before the frags";

}  // namespace dialogue
