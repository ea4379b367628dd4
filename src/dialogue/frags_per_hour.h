#pragma once

#include <cstdint>

namespace dialogue {

// Frags per hour for `frags` scored in `time` minutes: the frags per minute, truncated
// toward zero, times 60. A rate beyond 32 bits saturates at the nearer end of the range.
// `time` must not be 0: no rate exists then, and the dialogue ends without one.
std::int32_t frags_per_hour(std::int32_t frags, std::int32_t time);

}  // namespace dialogue
