#pragma once

#include <cstdint>

// Writes the result line, "Your Frags Per Hour : " and the rate, with no line end after it.
// `time` must not be 0.
void report_rate(std::int32_t frags, std::int32_t time);
