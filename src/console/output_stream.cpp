#include "console/output_stream.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

namespace console {

void output_stream::write(std::string_view text) {
    if (flags_ != stream_flags::none) {
        return;
    }
    while (!text.empty()) {
        if (pending_ == capacity && !hand_over()) {
            flags_ |= stream_flags::failed | stream_flags::bad;
            return;
        }
        const std::size_t count = std::min(capacity - pending_, text.size());
        std::memcpy(buffer_ + pending_, text.data(), count);
        pending_ += count;
        text.remove_prefix(count);
    }
}

void output_stream::write_decimal(std::int32_t value) {
    // A sign and the digits of the longest value, "-2147483648".
    char digits[1 + std::numeric_limits<std::int32_t>::digits10 + 1];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    write({digits, static_cast<std::size_t>(end.ptr - digits)});
}

void output_stream::write_error_text(int error) { write(platform::error_text(error)); }

void output_stream::write_out() {
    if (pending_ != 0 && !hand_over()) {
        flags_ |= stream_flags::failed;
    }
}

// Writes the buffer out and empties it. A refused buffer is dropped: it cannot be written
// again without putting its text out of order with what may have gone out already.
bool output_stream::hand_over() {
    const int error = platform::write_all(sink_, {buffer_, pending_});
    pending_ = 0;
    if (error == 0) {
        return true;
    }
    error_ = error;
    return false;
}

}  // namespace console
