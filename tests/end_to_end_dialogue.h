#pragma once

// The table of whole dialogues, run end to end: each row's input, all that fph must write and
// how it must end. end_to_end_test.cpp runs every row; the files beside it add the rows that
// only one platform can make, and the runs that only one platform can make of every row.

#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "descriptors.h"
#include "fph_process.h"

// A standard input that text cannot make, such as a closed one or a directory: a descriptor
// that `make` opens afresh for each run, from the row's input where it needs one, or leaves
// unopened for a closed standard input.
struct input_descriptor_maker {
    const char* name = nullptr;
    unique_fd (*make)(std::string_view input) = nullptr;
    // For an input that not every system can make: why this one cannot, or null where it can.
    const char* (*lacking)() = nullptr;
};

struct dialogue_case {
    // The text typed, through a pipe or saved in a file; with an input maker, what that makes
    // its descriptor from.
    std::string_view input;
    std::string out;
    std::string err;
    int exit_status;
    input_descriptor_maker input_maker = {};

    friend std::ostream& operator<<(std::ostream& os, const dialogue_case& c) {
        if (c.input_maker.name != nullptr) {
            os << c.input_maker.name << ' ';
        }
        return os << testing::PrintToString(std::string{c.input});
    }
};

// The row's standard input: its text as `from_text` hands it over, or the descriptor that its
// maker opens, which `kept_open` keeps open for the run.
inline run_input input_of(const dialogue_case& c, run_input (*from_text)(std::string_view),
                          unique_fd& kept_open) {
    if (c.input_maker.make == nullptr) {
        return from_text(c.input);
    }
    kept_open = c.input_maker.make(c.input);
    return run_input::descriptor(kept_open.get());
}

// A row whose input this system cannot make is skipped, with the reason.
class whole_dialogue : public testing::TestWithParam<dialogue_case> {
protected:
    void SetUp() override {
        const input_descriptor_maker& maker = GetParam().input_maker;
        if (const char* reason = maker.lacking == nullptr ? nullptr : maker.lacking()) {
            GTEST_SKIP() << reason;
        }
    }
};
