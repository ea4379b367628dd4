#pragma once

// The calls through which the platform layer reaches the operating system. Each platform
// defines them, with set_up_console and standard_input_end (platform.h), in a file of its own:
// system_calls_posix.cpp or system_calls_windows.cpp, which is all that differs between the
// platforms. This is also the seam below the platform layer: the program links the real
// calls, and a test links scripted ones (tests/fake_system_calls.cpp) that can hand the layer
// an interrupted call, a short write or a "try again".

#include <cstddef>
#include <cstdint>

#include "console/platform/platform.h"

namespace console::platform {

// Each returns what the call returned, or minus the error number when it failed. On
// Windows they are the C runtime's, and its error number is made truer where the system's
// own error says more.
std::ptrdiff_t read(descriptor source, char* into, std::size_t capacity);
std::ptrdiff_t write(descriptor sink, const char* data, std::size_t size);
// Moves the file position by `offset` and returns the new one. On Windows only a disk file
// is moved; anything else answers ESPIPE, as a pipe does on POSIX systems.
std::int64_t seek_relative(descriptor file, std::int64_t offset);

// Waits until a descriptor that answered "try again" can be read or written. Each returns 0,
// or minus the error number when it cannot wait. On Windows no descriptor of the C runtime
// answers "try again", so these answer EAGAIN at once, without waiting.
int wait_until_readable(descriptor source);
int wait_until_writable(descriptor sink);

// The most characters one read of `source` should ask for: a few KiB from a Windows
// console, else no limit.
std::size_t read_limit(descriptor source);

}  // namespace console::platform
