#pragma once

// The table of sinks that refuse the output stream's text: output_stream_test.cpp runs every
// row; the files beside it add the rows that only one platform can make.

#include <ostream>

#include <gtest/gtest.h>

#include "descriptors.h"

struct refusing_sink {
    const char* name;
    // A new sink that refuses every write, kept open by `keep` if it is open at all; -1
    // where the system cannot make one.
    int (*make)(unique_fd& keep);
    // The error number the refusal is told with.
    int error;

    friend std::ostream& operator<<(std::ostream& os, const refusing_sink& sink) {
        return os << sink.name;
    }
};

class output_refused : public testing::TestWithParam<refusing_sink> {};
