// The floor of the benchmark: fph's dialogue with nothing but read(2) and write(2) under it.
// It reads in blocks as large as fph's, reads a number as optional blanks, an optional sign
// and decimal digits, and writes what the dialogue shows in one write before each number it
// reads and one at the end. It checks nothing that the benchmark's inputs do not need.

#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string_view>

#include "dialogue/texts.h"

namespace {

constexpr int no_byte = -1;

class input {
public:
    int next() {
        if (position_ == end_) {
            const ssize_t count = read(STDIN_FILENO, buffer_, sizeof buffer_);
            if (count <= 0) {
                return no_byte;
            }
            position_ = 0;
            end_ = static_cast<std::size_t>(count);
        }
        return static_cast<unsigned char>(buffer_[position_++]);
    }

private:
    std::size_t position_ = 0;
    std::size_t end_ = 0;
    char buffer_[std::size_t{64} * 1024];
};

class output {
public:
    void append(std::string_view text) {
        std::memcpy(buffer_ + pending_, text.data(), text.size());
        pending_ += text.size();
    }
    void append_decimal(long value) {
        char digits[24];
        char* first = digits + sizeof digits;
        const bool negative = value < 0;
        unsigned long magnitude =
            negative ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
        do {
            *--first = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (negative) {
            *--first = '-';
        }
        append({first, static_cast<std::size_t>(digits + sizeof digits - first)});
    }
    void write_out() {
        if (write(STDOUT_FILENO, buffer_, pending_) < 0) {
            refused_ = true;
        }
        pending_ = 0;
    }
    [[nodiscard]] bool refused() const { return refused_; }

private:
    bool refused_ = false;
    std::size_t pending_ = 0;
    char buffer_[512];
};

bool is_blank(int byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); }

bool is_digit(int byte) { return byte >= '0' && byte <= '9'; }

// Reads one number into `value`; false when the input held no digit before its first other
// character. The character after the number is taken with it.
bool read_number(input& in, long& value) {
    int byte = in.next();
    while (is_blank(byte)) {
        byte = in.next();
    }
    const bool negative = byte == '-';
    if (negative || byte == '+') {
        byte = in.next();
    }
    if (!is_digit(byte)) {
        return false;
    }
    value = 0;
    for (; is_digit(byte); byte = in.next()) {
        value = value * 10 + (byte - '0');
    }
    value = negative ? -value : value;
    return true;
}

}  // namespace

int main() {
    input in;
    output out;
    long time = 0;
    long frags = 0;
    out.append(dialogue::banner);
    out.append(dialogue::separator);
    out.append(dialogue::time_prompt);
    out.write_out();
    const bool time_read = read_number(in, time);
    out.append(dialogue::frags_prompt);
    out.write_out();
    if (!read_number(in, frags) || !time_read || time == 0) {
        return 1;
    }
    out.append(dialogue::result_prefix);
    out.append_decimal(frags / time * 60);
    out.write_out();
    return out.refused() ? 1 : 0;
}
