#pragma once

// The table of whole dialogues, run end to end: each row's input, all that fph must write and
// how it must end. end_to_end_test.cpp runs every row; the files beside it add the rows that
// only one platform can make.

#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "descriptors.h"

// A standard input that text cannot make, such as a closed one or a directory: a descriptor
// made from the row's input, afresh for each run.
struct made_input {
    const char* name = nullptr;
    unique_fd (*make)(std::string_view input) = nullptr;
};

struct dialogue_case {
    // The text typed, through a pipe or saved in a file; with `made`, what that is made from.
    std::string_view input;
    std::string out;
    std::string err;
    int exit_status;
    made_input made = {};

    friend std::ostream& operator<<(std::ostream& os, const dialogue_case& c) {
        if (c.made.name != nullptr) {
            os << c.made.name << ' ';
        }
        return os << testing::PrintToString(std::string{c.input});
    }
};

class whole_dialogue : public testing::TestWithParam<dialogue_case> {};
