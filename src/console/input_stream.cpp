#include "console/input_stream.h"

#include <cstring>

namespace console {

namespace {

bool is_whitespace(char c) {
    // '\t', '\n', '\v', '\f' and '\r' are consecutive.
    return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}

}  // namespace

bool input_stream::skip_whitespace() {
    for (;;) {
        const char* next = buffer_ + position_;
        const char* const end = buffer_ + end_;
        while (next != end && is_whitespace(*next)) {
            ++next;
        }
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
    flags_ &= static_cast<std::uint8_t>(~at_end);
    return true;
}

// Reads the next block once every character is taken. Gives back false at the end of the
// input or on a failed read.
bool input_stream::refill() {
    std::memmove(buffer_, buffer_ + end_ - put_back_reserve, put_back_reserve);
    position_ = end_ = put_back_reserve;
    const platform::read_result got =
        platform::read_some(source_, buffer_ + put_back_reserve, block_size);
    if (got.error != 0) {
        error_ = got.error;
        flags_ |= bad;
        return false;
    }
    end_ += got.count;
    return got.count != 0;
}

}  // namespace console
