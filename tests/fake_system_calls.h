#pragma once

// Scripted system calls in place of the real ones, so a test can hand the platform layer an
// interrupted call, a short write or a refusal, and see exactly which calls it made.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <string>
#include <vector>

namespace fake_system_calls {

// One read's answer: `text`, or minus an error number in `result` when it is negative.
struct read_answer {
    std::string text;
    std::ptrdiff_t result = 0;
};

// What the calls answer, and what they saw. A test sets the answers in `script` and reads
// what was seen there; `script = {}` starts a new one.
struct scripted_calls {
    // The answers still to come. A read with none left finds the end of the input; a write
    // with none left takes everything; a write answer takes at most that many characters, or
    // fails with minus an error number.
    std::deque<read_answer> reads;
    std::deque<std::ptrdiff_t> writes;
    // A wait with none left finds the descriptor ready; else it answers with the next of
    // these, 0 or minus an error number.
    std::deque<int> waits;
    // The most one read asks for, as a console on Windows limits it.
    std::size_t read_limit = std::numeric_limits<std::size_t>::max();

    // What the calls saw.
    std::vector<std::size_t> read_requests;
    std::string written;
    // What each write call was offered, taken or not.
    std::vector<std::string> offered;
    std::vector<std::int64_t> seeks;
    // The calls in the order they came, each as "read", "write", "wait to read", "wait to
    // write" or "set up the console", for tests of what follows what.
    std::vector<std::string> calls;
};

inline scripted_calls script;

}  // namespace fake_system_calls
