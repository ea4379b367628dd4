#pragma once

// What the dialogue shows and tells, in one place for the program, its tests and its fuzz
// target. Line ends are "\n"; on Windows standard output turns each into "\r\n".

#include <string_view>

namespace dialogue_texts {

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

// The causes a dialogue without a rate tells on standard error, after "fph: ".
inline constexpr std::string_view no_time = "the input ended before the time";
inline constexpr std::string_view zero_time = "the time must not be 0 minutes";
inline constexpr std::string_view no_frags = "the input ended before the frags";

}  // namespace dialogue_texts
