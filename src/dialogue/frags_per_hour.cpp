#include "dialogue/frags_per_hour.h"

#include <algorithm>
#include <limits>

namespace dialogue {

std::int32_t frags_per_hour(std::int32_t frags, std::int32_t time) {
    constexpr std::int64_t minutes_per_hour = 60;
    // In 64 bits neither step can overflow: not even -2^31 / -1, whose quotient 32 bits lack.
    const std::int64_t per_minute = std::int64_t{frags} / time;
    const std::int64_t per_hour = per_minute * minutes_per_hour;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(per_hour, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}

}  // namespace dialogue
