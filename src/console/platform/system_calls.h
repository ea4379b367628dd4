#pragma once

// The calls through which the platform layer reaches the operating system, and everything in
// which the platforms differ: system_calls_posix.cpp and system_calls_windows.cpp each hold
// one platform's side. This is also the seam below the platform layer: the program links the
// real calls, and a test links scripted ones that can hand the layer an interrupted call, a
// short write or a "try again".

#include <cstddef>
#include <cstdint>

namespace system_calls {

// Whether the input ends at its first Ctrl-Z. Windows ended it there in the C runtime's text
// mode; standard input is read as bytes there instead (set_up_console), so the platform
// layer finds the Ctrl-Z itself.
#ifdef _WIN32
inline constexpr bool ctrl_z_ends_input = true;
#else
inline constexpr bool ctrl_z_ends_input = false;
#endif

// Each returns what the call returned, or minus the error number when it failed. On
// Windows they are the C runtime's, and its error number is made truer where the system's
// own error says more.
std::ptrdiff_t read(int descriptor, char* into, std::size_t capacity);
std::ptrdiff_t write(int descriptor, const char* data, std::size_t size);
// Moves the file position by `offset` and returns the new one. On Windows only a disk file
// is moved; anything else answers ESPIPE, as a pipe does on POSIX systems.
std::int64_t seek_relative(int descriptor, std::int64_t offset);

// Waits until a descriptor that answered "try again" can be read or written. Each returns 0,
// or minus the error number when it cannot wait. On Windows no descriptor of the C runtime
// answers "try again", so these answer EAGAIN at once, without waiting.
int wait_until_readable(int descriptor);
int wait_until_writable(int descriptor);

// The most characters one read of `descriptor` should ask for: a few KiB from a Windows
// console, else no limit.
std::size_t read_limit(int descriptor);

// Sets the process up as platform::set_up_console says.
void set_up_console();

}  // namespace system_calls
