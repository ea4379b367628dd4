#pragma once

// What an input stream still delivers, for tests of where an entry or an end left it.

#include <string>

#include "console/input_stream.h"

// Takes every character the stream still delivers, its lookahead and then the rest of its
// source, up to the end of the input.
inline std::string take_rest(console::input_stream& input) {
    std::string rest;
    for (int c = input.peek(); c != console::input_stream::end_of_input; c = input.peek()) {
        rest += static_cast<char>(c);
        input.take();
    }
    return rest;
}
