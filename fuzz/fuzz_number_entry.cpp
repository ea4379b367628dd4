// Number entries read one after another from the fuzzer's bytes, through the real input
// stream over a file, each checked against what its text means.
//
// The first byte chooses where the input ends: with its lowest bit set, at the first Ctrl-Z,
// as on Windows. The second places the end of the stream's first block: that many bytes into
// the entries, after a run of blanks that fills the rest of the block. So the fuzzer can make
// an entry, and the characters a failed entry puts back, straddle two blocks.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "clamp_to_int32.h"
#include "console/input_stream.h"
#include "console/number_entry.h"
#include "console/output_stream.h"
#include "scratch_file.h"
#include "take_rest.h"

namespace {

using console::entry_result;
using console::input_stream;
using console::stream_flags;
using console::platform::input_end;

// A value no check expects from an entry that assigns nothing.
constexpr std::int32_t untouched = -12345;

void require(bool holds, const char* what, std::string_view text) {
    if (!holds) {
        std::fprintf(stderr, "fuzz_number_entry: %s, at \"%.*s\"\n", what,
                     static_cast<int>(text.size()), text.data());
        std::abort();
    }
}

bool is_whitespace(char c) { return std::strchr(" \t\n\v\f\r", c) != nullptr && c != '\0'; }

bool is_hex_digit(char c) {
    return std::strchr("0123456789abcdefABCDEF", c) != nullptr && c != '\0';
}

// Where the input stream stands in `file`: what it read ahead goes back to the file, the
// file position is read, and the read-ahead is skipped again.
std::size_t stream_position(input_stream& input, const scratch_file& file) {
    const std::size_t read_in = file.position();
    input.rewind_read_ahead();
    const std::size_t position = file.position();
    file.move_to(read_in);
    return position;
}

// The C library's reading of an entry's text, independent of the program's: how many
// characters strtoll takes in base 0, and their value clamped to 32 bits.
struct c_reading {
    std::size_t length;
    std::int32_t value;
};

c_reading read_with_strtoll(std::string_view window) {
    char text[console::entry_capacity + 1]{};
    std::memcpy(text, window.data(), window.size());
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 0);
    return {static_cast<std::size_t>(end - text), clamp_to_int32(value)};
}

// "0x" with no hex digit after it, signed or not. strtoll reads its "0"; the entry rules
// count the "0" as part of the prefix and so find no digit.
bool is_bare_hex_prefix(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    return text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') &&
           (text.size() == 2 || !is_hex_digit(text[2]));
}

// What one entry did: what it said it did, the variable after it, the stream's flags, and
// where in the file the stream then stood.
struct entry_outcome {
    entry_result result;
    std::int32_t variable;
    stream_flags flags;
    std::size_t after;
};

// Checks one entry that began at `before` on unflagged input. Returns where the next
// entry begins.
std::size_t check_entry(std::string_view content, std::size_t before, entry_outcome entry) {
    const auto [result, variable, flags, after] = entry;
    std::size_t start = before;
    while (start < content.size() && is_whitespace(content[start])) {
        ++start;
    }
    const std::string_view rest = content.substr(start);
    if (rest.empty()) {
        require(result == entry_result::untouched && variable == untouched,
                "an entry at the end of the input assigned", rest);
        require(after == content.size(), "an entry at the end of the input moved back", rest);
        require(flags == (stream_flags::at_end | stream_flags::failed),
                "an entry at the end of the input did not set at_end and failed", rest);
        return after;
    }
    require(result != entry_result::untouched,
            "an entry with characters before it assigned nothing", rest);
    require(after >= start, "an entry left the input before its first character", rest);
    const std::size_t taken = after - start;
    require(taken <= console::entry_capacity, "an entry took more than 15 characters", rest);

    const std::string_view window = rest.substr(0, console::entry_capacity);
    const c_reading expected = read_with_strtoll(window);
    if (has(flags, stream_flags::failed)) {
        require(expected.length == 0 || is_bare_hex_prefix(window), "an entry failed on a number",
                rest);
        require(taken == 0, "a failed entry did not put back all it took", rest);
        require(result == entry_result::no_digits && variable == 0,
                "a failed entry did not say it found no digits, or assigned other than 0", rest);
        require(flags == stream_flags::failed,
                "a failed entry with characters left set another flag", rest);
        return after;
    }
    require(result == entry_result::number, "an entry with digits did not say so", rest);
    require(expected.length == taken, "an entry did not take exactly its number", rest);
    require(variable == expected.value, "an entry assigned the wrong value", rest);
    const bool reached_end = after == content.size() && taken < console::entry_capacity;
    require(flags == (reached_end ? stream_flags::at_end : stream_flags::none),
            "an entry's at_end does not match where it stopped", rest);
    return after;
}

// What the stream still delivers must be the file from `position` on.
void check_rest(input_stream& input, std::string_view content, std::size_t position) {
    const std::string delivered = take_rest(input);
    require(delivered == content.substr(position),
            "the stream delivers other characters than the input holds", delivered);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return -1;
    }
    static scratch_file file;
    static scratch_file tie_file;
    static std::string file_content;

    const input_end end =
        (data[0] & 1U) != 0 ? input_end::at_first_ctrl_z : input_end::at_source_end;
    const std::size_t blanks = input_stream::block_size - data[1];
    file_content.assign(blanks, ' ');
    file_content.append(reinterpret_cast<const char*>(data + 2), size - 2);
    file.fill(file_content);
    // What the stream may deliver: with a Ctrl-Z ending it, only what comes before.
    const std::string_view content =
        end == input_end::at_first_ctrl_z
            ? std::string_view{file_content}.substr(0, file_content.find('\x1a'))
            : std::string_view{file_content};

    console::output_stream tie{tie_file.get()};
    input_stream input{file.get(), tie, end};

    // The first entry skips the blanks; the checks start after them, as nothing else in a
    // run depends on them.
    std::size_t position = blanks;
    for (;;) {
        const stream_flags flags_before = input.flags();
        std::int32_t variable = untouched;
        const entry_result result = console::read_number_entry(input, variable);
        const stream_flags flags_after = input.flags();
        const std::size_t after = stream_position(input, file);
        const std::string_view rest = content.substr(position);
        require(has(flags_after, flags_before), "a flag was cleared", rest);
        if (flags_before != stream_flags::none) {
            require(result == entry_result::untouched && variable == untouched,
                    "an entry on flagged input assigned", rest);
            require(after == position, "an entry on flagged input took characters", rest);
            require(flags_after == (flags_before | stream_flags::failed),
                    "an entry on flagged input did not just add failed", rest);
            break;
        }
        position = check_entry(content, position, {result, variable, flags_after, after});
    }
    check_rest(input, content, position);
    return 0;
}
