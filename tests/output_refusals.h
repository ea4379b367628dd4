#pragma once

// The table of sinks that refuse every write: output_stream_test.cpp runs the output stream
// over each, and the files beside it add the rows that only one platform can make; the
// end-to-end tests run fph over the rows that every platform has.

#include <cerrno>
#include <ostream>
#include <utility>

#include <gtest/gtest.h>

#include "descriptors.h"

struct refusing_sink {
    const char* name;
    // Opens a new sink into `sink`, which a closed one leaves at -1; false where the system
    // cannot make one.
    bool (*make)(unique_fd& sink);
    // The error number the refusal is told with.
    int error;

    friend std::ostream& operator<<(std::ostream& os, const refusing_sink& sink) {
        return os << sink.name;
    }
};

inline bool pipe_with_no_reader(unique_fd& sink) {
    sink = std::move(make_pipe().write);
    return true;
}

inline bool closed(unique_fd& /*sink*/) { return true; }

// The sinks that every platform makes.
inline const refusing_sink refusing_sinks[] = {
    {"pipe_with_no_reader", pipe_with_no_reader, EPIPE},
    {"closed", closed, EBADF},
};

class output_refused : public testing::TestWithParam<refusing_sink> {};
