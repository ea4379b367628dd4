#include "dialogue/frags_per_hour.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace {

using dialogue::frags_per_hour;

constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();

TEST(frags_per_hour, truncates_per_minute_then_scales_and_saturates) {
    const struct {
        std::int32_t frags;
        std::int32_t time;
        std::int32_t rate;
    } cases[] = {
        // The quotient is truncated before it is scaled to an hour.
        {30, 20, 60},
        {10, 20, 0},
        {59, 60, 0},
        {120, 60, 120},
        {0, 5, 0},
        // Truncation goes toward zero.
        {-30, 20, -60},
        {7, -2, -180},
        {-7, -2, 180},
        // The largest rates that fit, and one past them.
        {max / 60, 1, max / 60 * 60},
        {max / 60 + 1, 1, max},
        {min / 60, 1, min / 60 * 60},
        {min / 60 - 1, 1, min},
        {max, 1, max},
        {min, 1, min},
        {min, 2, min},
        // The one quotient that does not fit in 32 bits.
        {min, -1, max},
        {max, max, 60},
        {min, max, -60},
        {max, min, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(frags_per_hour(c.frags, c.time), c.rate)
            << "frags " << c.frags << ", time " << c.time;
    }
}

}  // namespace
