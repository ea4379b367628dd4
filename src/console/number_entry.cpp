#include "console/number_entry.h"

#include <charconv>
#include <limits>
#include <string_view>

namespace console {

namespace {

// An entry without digits took at most a sign, then "0" and "x": any other character after
// a "0" leaves the "0" as an octal digit.
constexpr std::size_t longest_entry_without_digits = 3;
static_assert(longest_entry_without_digits <= input_stream::put_back_reserve,
              "a failed entry must be able to put back all it took");

// The character after a full entry text, which the entry does not look at: the limit stops
// the entry before the input's end can.
constexpr int not_looked_at = -2;

// The characters of one entry as it takes them: the entry text so far, and the current
// character, looked at once. Meeting the end of the input sets at_end.
class entry_reader {
public:
    explicit entry_reader(input_stream& input) : input_{input}, current_{look()} {}

    [[nodiscard]] int current() const { return current_; }
    [[nodiscard]] std::string_view taken() const { return {text_, length_}; }

    // Takes the current character into the entry text and looks at the next, if the text
    // has room for it.
    void take() {
        text_[length_++] = static_cast<char>(current_);
        input_.take();
        current_ = length_ == entry_capacity ? not_looked_at : look();
    }

private:
    int look() {
        const int c = input_.peek();
        if (c == input_stream::end_of_input) {
            input_.add_flags(stream_flags::at_end);
        }
        return c;
    }

    input_stream& input_;
    char text_[entry_capacity]{};
    std::size_t length_ = 0;
    int current_;
};

// Each base is its radix.
enum class base : std::uint8_t { octal = 8, decimal = 10, hexadecimal = 16 };

bool is_sign(int c) { return c == '+' || c == '-'; }

bool is_decimal_digit(int c) { return c >= '0' && c <= '9'; }

bool is_digit(int c, base number_base) {
    switch (number_base) {
    case base::octal:
        return c >= '0' && c <= '7';
    case base::hexadecimal:
        return is_decimal_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    case base::decimal:
        break;
    }
    return is_decimal_digit(c);
}

// Returns every taken character to the input, last first.
void put_back_taken(input_stream& input, std::string_view taken) {
    for (auto c = taken.rbegin(); c != taken.rend(); ++c) {
        if (!input.put_back(*c)) {
            input.add_flags(stream_flags::bad);
            return;
        }
    }
}

// The value of `digits` in `number_base`, negated for a '-', clamped to 32 bits. There are
// 15 of them at the most, below 16^15 = 2^60, so the magnitude always fits in 64 bits and
// the clamp comes after.
std::int32_t clamped_value(std::string_view digits, base number_base, bool negative) {
    std::uint64_t magnitude = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), magnitude,
                    static_cast<int>(number_base));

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

entry_result read_number_entry(input_stream& input, std::int32_t& variable) {
    if (input.flags() != stream_flags::none) {
        input.add_flags(stream_flags::failed);
        return entry_result::untouched;
    }
    input.tie().write_out();
    if (!input.skip_whitespace()) {
        input.add_flags(stream_flags::at_end | stream_flags::failed);
        return entry_result::untouched;
    }
    entry_reader entry{input};

    // The sign.
    const bool negative = entry.current() == '-';
    if (is_sign(entry.current())) {
        entry.take();
    }

    // The base: "0x" or "0X" is a prefix, and no digit; any other leading '0' makes the base
    // octal and is its first digit.
    base number_base = base::decimal;
    std::size_t first_digit = entry.taken().size();
    if (entry.current() == '0') {
        entry.take();
        if (entry.current() == 'x' || entry.current() == 'X') {
            entry.take();
            number_base = base::hexadecimal;
            first_digit = entry.taken().size();
        } else {
            number_base = base::octal;
        }
    }

    // The digits.
    while (is_digit(entry.current(), number_base)) {
        entry.take();
    }

    std::string_view digits = entry.taken();
    digits.remove_prefix(first_digit);
    if (digits.empty()) {
        input.add_flags(stream_flags::failed);
        put_back_taken(input, entry.taken());
        variable = 0;  // an entry without digits still assigns: its empty text reads as 0
        return entry_result::no_digits;
    }
    variable = clamped_value(digits, number_base, negative);
    return entry_result::number;
}

}  // namespace console
