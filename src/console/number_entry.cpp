#include "console/number_entry.h"

#include <charconv>
#include <limits>
#include <string_view>

namespace console {

namespace {

static_assert(entry_capacity <= input_stream::put_back_reserve,
              "a failed entry must be able to put back all it took");

enum class base : std::uint8_t { undetermined, octal, hexadecimal };

// The characters one entry has taken.
class entry_text {
public:
    [[nodiscard]] bool empty() const { return length_ == 0; }
    [[nodiscard]] bool full() const { return length_ == entry_capacity; }
    [[nodiscard]] std::string_view view() const { return {chars_, length_}; }
    void append(char c) { chars_[length_++] = c; }

    // "0", "+0" or "-0": the one point where the next character can make the base.
    [[nodiscard]] bool is_lone_zero() const {
        const std::string_view text = view();
        return text == "0" || text == "+0" || text == "-0";
    }

private:
    char chars_[entry_capacity]{};
    std::size_t length_ = 0;
};

bool is_sign(int c) { return c == '+' || c == '-'; }

bool is_digit(int c, base number_base) {
    switch (number_base) {
    case base::octal:
        return c >= '0' && c <= '7';
    case base::hexadecimal:
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    case base::undetermined:
        break;
    }
    return c >= '0' && c <= '9';
}

// Takes the current character into the entry text.
void take_into(input_stream& input, entry_text& text, int c) {
    text.append(static_cast<char>(c));
    input.take();
}

// Returns every taken character to the input, last first.
void put_back_taken(input_stream& input, std::string_view taken) {
    for (auto c = taken.rbegin(); c != taken.rend(); ++c) {
        if (!input.put_back(*c)) {
            input.set(stream_flags::bad);
            return;
        }
    }
}

// The value of an entry text with at least one digit. Its digits number 15 at the most and
// so stay below 16^15 = 2^60: the magnitude always fits in 64 bits, and the sign and the
// clamp to 32 bits come after.
std::int32_t text_value(std::string_view text, base number_base) {
    bool negative = false;
    if (is_sign(text.front())) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int radix = 10;
    if (number_base == base::hexadecimal) {
        text.remove_prefix(2);  // "0x" or "0X"
        radix = 16;
    } else if (number_base == base::octal) {
        radix = 8;  // the leading '0' is an octal digit itself
    }
    std::uint64_t magnitude = 0;
    std::from_chars(text.data(), text.data() + text.size(), magnitude, radix);

    constexpr std::uint64_t largest = std::numeric_limits<std::int32_t>::max();
    // Two's complement reaches one further below zero than above it.
    constexpr std::uint64_t largest_negative = largest + 1;
    if (negative) {
        return magnitude >= largest_negative ? std::numeric_limits<std::int32_t>::min()
                                             : -static_cast<std::int32_t>(magnitude);
    }
    return magnitude > largest ? std::numeric_limits<std::int32_t>::max()
                               : static_cast<std::int32_t>(magnitude);
}

}  // namespace

bool read_number_entry(input_stream& input, std::int32_t& variable) {
    if (input.flags() != stream_flags::none) {
        input.set(stream_flags::failed);
        return false;
    }
    input.tie().write_out();
    if (!input.skip_whitespace()) {
        input.set(stream_flags::at_end | stream_flags::failed);
        return false;
    }

    base number_base = base::undetermined;
    entry_text text;
    int digit_count = 0;
    while (!text.full()) {
        const int c = input.peek();
        if (c == input_stream::end_of_input) {
            input.set(stream_flags::at_end);
            break;
        }
        if (text.empty() && is_sign(c)) {
            take_into(input, text, c);
            continue;
        }
        if (text.is_lone_zero()) {
            if (c == 'x' || c == 'X') {
                take_into(input, text, c);
                number_base = base::hexadecimal;
                digit_count = 0;  // the '0' was the prefix, not a digit
                continue;
            }
            number_base = base::octal;
        }
        if (!is_digit(c, number_base)) {
            break;
        }
        take_into(input, text, c);
        ++digit_count;
    }

    if (digit_count == 0) {
        input.set(stream_flags::failed);
        put_back_taken(input, text.view());
        variable = 0;  // an entry without digits still assigns: its empty text reads as 0
        return true;
    }
    variable = text_value(text.view(), number_base);
    return true;
}

}  // namespace console
