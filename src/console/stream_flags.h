#pragma once

#include <cstdint>

namespace console {

// The trouble a stream has met, as bits that accumulate. Both streams use this one type, so a
// flag means the same wherever it is tested; only the input stream meets its end.
enum class stream_flags : std::uint8_t {
    none = 0,
    at_end = 0x1,
    failed = 0x2,
    bad = 0x4,
};

constexpr stream_flags operator|(stream_flags flags, stream_flags more) {
    return static_cast<stream_flags>(static_cast<std::uint8_t>(flags) |
                                     static_cast<std::uint8_t>(more));
}

constexpr stream_flags& operator|=(stream_flags& flags, stream_flags more) {
    return flags = flags | more;
}

// Whether `flags` holds every bit of `wanted`.
constexpr bool has(stream_flags flags, stream_flags wanted) {
    return (static_cast<std::uint8_t>(flags) & static_cast<std::uint8_t>(wanted)) ==
           static_cast<std::uint8_t>(wanted);
}

// `flags` without the bits of `cleared`.
constexpr stream_flags without(stream_flags flags, stream_flags cleared) {
    return static_cast<stream_flags>(static_cast<std::uint8_t>(flags) &
                                     ~static_cast<std::uint8_t>(cleared));
}

}  // namespace console
