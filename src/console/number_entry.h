#pragma once

#include <cstddef>
#include <cstdint>

#include "console/input_stream.h"

namespace console {

// The most characters one entry takes, its sign and base prefix counted.
inline constexpr std::size_t entry_capacity = 15;

// What one number entry did with its variable.
enum class entry_result : std::uint8_t {
    // Left it untouched: the input was flagged already, or ended before the entry's first
    // character.
    untouched,
    // Assigned 0 for an entry that holds no digits, and set `failed`.
    no_digits,
    // Assigned the value of the entry's digits.
    number,
};

// Reads one integer from `input` in the notation of integer constants: an optional sign,
// then "0x" or "0X" for hexadecimal, another leading "0" for octal, else decimal digits.
// Assigns the value, clamped to 32 bits, or 0 if the entry holds no digit, in which case it
// sets `failed` and puts back every character it took.
[[nodiscard]] entry_result read_number_entry(input_stream& input, std::int32_t& variable);

}  // namespace console
