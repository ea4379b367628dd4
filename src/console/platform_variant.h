#pragma once

// What the shared loops in platform.cpp ask of the file for the platform they run on
// (platform_posix.cpp or platform_windows.cpp).

#include <cstddef>

#include "console/platform.h"

namespace platform {

// How many characters one read of `source` asks for when there is room for `capacity`;
// 0 once the input has ended for good, when nothing more is read.
std::size_t read_request(descriptor source, std::size_t capacity);

// Of the `count` characters one read of `source` put in `block`, how many are input: the
// rest, if any, lie after the input's end.
std::size_t input_in(descriptor source, const char* block, std::size_t count);

}  // namespace platform
