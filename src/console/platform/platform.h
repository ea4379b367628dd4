#pragma once

// What the console streams need of the operating system: reading, writing and moving back
// their descriptors, setting the process up, where standard input ends, and the system's text
// for an error. The system's rarer answers are dealt with here, the same on every platform:
// interrupted calls are retried, partial writes completed and descriptors left non-blocking
// waited for. This layer keeps no state. What it reaches the system through is declared in
// system_calls.h; all that differs between the platforms is defined in one file per platform,
// system_calls_SYSTEM.cpp, which the build chooses.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace console::platform {

using descriptor = int;

inline constexpr descriptor standard_input_descriptor = 0;
inline constexpr descriptor standard_output_descriptor = 1;
inline constexpr descriptor standard_error_descriptor = 2;

// Where an input ends: where its source has no more, or already at its first Ctrl-Z. Windows
// ends the input typed at a console there, as its C runtime's text mode did; standard input
// is read as bytes (set_up_console), so the input stream finds the Ctrl-Z itself.
enum class input_end : std::uint8_t { at_source_end, at_first_ctrl_z };

// Where standard input ends on this platform: at its first Ctrl-Z on Windows, elsewhere where
// it has no more.
extern const input_end standard_input_end;

// What one read gave: `count` characters, 0 at the end of the source, or the system's error
// number when the read failed, else 0.
struct read_result {
    std::size_t count;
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

// The system's text for an error number.
std::string_view error_text(int error);

}  // namespace console::platform
