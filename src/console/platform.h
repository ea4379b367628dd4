#pragma once

// The console's standard descriptors and the few process services the streams need, with
// the system's rarer answers dealt with here: interrupted calls are retried, partial writes
// completed, descriptors left non-blocking waited for, and signals that would end the
// process set aside. It reaches the operating system only through system_calls (read,
// write, seek and wait), which does nothing but make the calls, and through the C library
// for signals, descriptor modes, error texts and the process's end.

#include <cstddef>
#include <string_view>

namespace platform {

using descriptor = int;

inline constexpr descriptor standard_input_descriptor = 0;
inline constexpr descriptor standard_output_descriptor = 1;
inline constexpr descriptor standard_error_descriptor = 2;

// What one read gave: `count` characters, 0 at the end of the input, and the system's error
// number when the read failed, else 0.
struct read_result {
    std::size_t count;
    int error;
};

// Reads what is at hand, up to `capacity` characters, retrying interrupted calls and waiting
// while a non-blocking source has nothing yet. On Windows the input ends at its first
// Ctrl-Z, and nothing after it is ever delivered.
read_result read_some(descriptor source, char* into, std::size_t capacity);

// Writes all of `data`, retrying interrupted calls, completing partial writes and waiting
// while a non-blocking sink is full.
// Returns 0, or the error number of the call that refused the data.
int write_all(descriptor sink, std::string_view data);

// Moves the file position of `source` back by `count` characters, and on Windows over the
// Ctrl-Z that ended the input and what was read after it, so that whoever reads it next
// starts where this program stopped taking. Terminals and pipes cannot move back; for them
// this does nothing.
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
