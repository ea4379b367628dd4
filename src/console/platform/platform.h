#pragma once

// What the console streams need of the operating system: reading, writing and moving back
// their descriptors, setting the process up, and ending it. The system's rarer answers are
// dealt with here, the same on every platform: interrupted calls are retried, partial writes
// completed, descriptors left non-blocking waited for, and on Windows the input ended at its
// first Ctrl-Z. This layer keeps no state; what it reaches the system through, and all that
// differs between the platforms, is in system_calls.h.

#include <cstddef>
#include <string_view>

namespace platform {

using descriptor = int;

inline constexpr descriptor standard_input_descriptor = 0;
inline constexpr descriptor standard_output_descriptor = 1;
inline constexpr descriptor standard_error_descriptor = 2;

// What one read gave:
// - `count` characters of input, 0 at the end of the input;
// - `past_end` characters read after the input's end, the Ctrl-Z that ended it on Windows
//   and what followed it in the same read; not 0 only for the read that found the end,
//   after which the input has ended for good;
// - the system's error number when the read failed, else 0.
struct read_result {
    std::size_t count;
    std::size_t past_end;
    int error;
};

// Reads what is at hand, up to `capacity` characters, retrying interrupted calls and waiting
// while a non-blocking source has nothing yet.
read_result read_some(descriptor source, char* into, std::size_t capacity);

// Writes all of `data`, retrying interrupted calls, completing partial writes and waiting
// while a non-blocking sink is full.
// Returns 0, or the error number of the call that refused the data.
int write_all(descriptor sink, std::string_view data);

// Moves the file position of `source` back by `count` characters, so that whoever reads it
// next starts there. Terminals and pipes cannot move back; for them this does nothing.
void seek_back(descriptor source, std::size_t count);

// Sets the process up for the console streams, once, before the first read or write. A write
// refused by a pipe with no reader or by a file-size limit is then an error like any other,
// not the end of the process. On Windows standard input is then read as bytes.
void set_up_console();

// Ends the process at once with `status`, running no exit-time handlers.
[[noreturn]] void exit_now(int status);

// The system's text for an error number, ended by a '\0'.
const char* error_text(int error);

}  // namespace platform
