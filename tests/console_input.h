#pragma once

// The console's input stream over a file with given contents, tied to an output that goes
// nowhere, for tests of what one entry or one stream operation does.

#include <string>
#include <string_view>

#include "console/input_stream.h"
#include "console/output_stream.h"
#include "descriptors.h"
#include "take_rest.h"

class console_input {
public:
    // The input ends where the file does, or, with `end` saying so, at its first Ctrl-Z.
    explicit console_input(
        std::string_view contents,
        console::platform::input_end end = console::platform::input_end::at_source_end)
        : file_{file_with(contents)}, in_{file_.get(), tie_, end} {}

    console::input_stream& in() { return in_; }
    [[nodiscard]] int file() const { return file_.get(); }

    // What the next entry would find: the stream's lookahead, then the rest of the file.
    std::string unread() { return take_rest(in_); }

private:
    unique_fd null_sink_ = null_device();
    console::output_stream tie_{null_sink_.get()};
    unique_fd file_;
    console::input_stream in_;
};
