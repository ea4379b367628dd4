#pragma once

// A value brought into the 32-bit range, to its nearer end when it lies beyond: how the
// program's numbers saturate, both an entry's value and the rate.

#include <algorithm>
#include <cstdint>
#include <limits>

inline std::int32_t clamp_to_int32(long long value) {
    return static_cast<std::int32_t>(std::clamp<long long>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
