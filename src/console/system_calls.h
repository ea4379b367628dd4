#pragma once

// The operating system's read, write, seek and wait calls, one to one. This is the seam below
// the platform layer: the program links the real calls, and a test links scripted ones that
// can hand the layer an interrupted call, a short write or a "try again".

#include <cstddef>
#include <cstdint>

namespace system_calls {

// Each returns what the call returned, or minus the error number when it failed. On
// Windows they are the C runtime's: standard input is in its binary mode, standard output in
// its text mode.
std::ptrdiff_t read(int descriptor, char* into, std::size_t capacity);
std::ptrdiff_t write(int descriptor, const char* data, std::size_t size);
std::int64_t seek_relative(int descriptor, std::int64_t offset);

// Wait until a descriptor that answered "try again" can be read or written. Each returns 0,
// or minus the error number when it cannot wait.
int wait_until_readable(int descriptor);
int wait_until_writable(int descriptor);

}  // namespace system_calls
