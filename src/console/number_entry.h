#pragma once

#include <cstddef>
#include <cstdint>

#include "console/input_stream.h"

namespace console {

// The most characters one entry takes, its sign and base prefix counted.
inline constexpr std::size_t entry_capacity = 15;

// Reads one integer from `input` in the notation of integer constants: an optional sign,
// then "0x" or "0X" for hexadecimal, another leading "0" for octal, else decimal digits.
// Assigns the value, clamped to 32 bits, or 0 if the entry holds no digit, in which case
// it sets `failed` and puts back every character it took. Returns whether it assigned: it
// leaves `variable` untouched, and returns false, if the input was already flagged or ends
// before the entry's first character.
[[nodiscard]] bool read_number_entry(input_stream& input, std::int32_t& variable);

}  // namespace console
