#include "console/input_stream.h"

#include <algorithm>
#include <cstring>

namespace console {

namespace {

bool is_whitespace(char c) {
    // '\t', '\n', '\v', '\f' and '\r' are consecutive.
    return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}

// Moves past whitespace in [next, end) and returns where it stops. Long runs of blanks
// go eight at a time, since padding and indentation are mostly blanks.
const char* skip_whitespace_in(const char* next, const char* const end) {
    constexpr std::uint64_t eight_blanks = 0x2020202020202020;
    constexpr std::ptrdiff_t eight = sizeof eight_blanks;
    for (;;) {
        while (end - next >= eight) {
            std::uint64_t next_eight;
            std::memcpy(&next_eight, next, sizeof next_eight);
            if (next_eight != eight_blanks) {
                break;
            }
            next += eight;
        }
        if (next == end || !is_whitespace(*next)) {
            return next;
        }
        ++next;
    }
}

}  // namespace

input_stream::input_stream(platform::descriptor source, output_stream& tie, platform::input_end end)
    : source_{source}, tie_{tie}, input_end_{end} {}

bool input_stream::skip_whitespace() {
    for (;;) {
        const char* const end = buffer_ + end_;
        const char* const next = skip_whitespace_in(buffer_ + position_, end);
        position_ = static_cast<std::size_t>(next - buffer_);
        if (next != end) {
            return true;
        }
        if (!refill()) {
            return false;
        }
    }
}

bool input_stream::put_back(char c) {
    if (position_ == 0) {
        return false;
    }
    buffer_[--position_] = c;
    flags_ = without(flags_, stream_flags::at_end);
    return true;
}

// Reads the next block once every character is taken. Returns false at the end of the
// input or on a failed read.
bool input_stream::refill() {
    position_ = end_ = put_back_reserve;
    if (read_past_end_ != 0) {
        return false;
    }
    const platform::read_result got =
        platform::read_some(source_, buffer_ + put_back_reserve, block_size);
    if (got.error != 0) {
        error_ = got.error;
        flags_ |= stream_flags::bad;
        return false;
    }
    const std::size_t input = input_in_block(got.count);
    // What follows the input's end was read, but is not input: it ends the input for good.
    read_past_end_ = got.count - input;
    end_ += input;
    return end_ != put_back_reserve;
}

// How many of the `count` characters just read into the block are input: all of them, or
// where a Ctrl-Z ends the input, those before the first one.
std::size_t input_stream::input_in_block(std::size_t count) const {
    const char* const block = buffer_ + put_back_reserve;
    if (input_end_ != platform::input_end::at_first_ctrl_z) {
        return count;
    }
    return static_cast<std::size_t>(std::find(block, block + count, '\x1a') - block);
}

}  // namespace console
