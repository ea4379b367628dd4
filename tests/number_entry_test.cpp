#include "console/number_entry.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "console/input_stream.h"
#include "console/output_stream.h"
#include "console_input.h"
#include "descriptors.h"
#include "dialogue/texts.h"

namespace {

using namespace std::string_view_literals;
using console::entry_result;
using console::input_stream;
using console::output_stream;
using console::read_number_entry;
using console::stream_flags;

constexpr stream_flags none = stream_flags::none;
constexpr stream_flags at_end = stream_flags::at_end;
constexpr stream_flags failed = stream_flags::failed;
constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
// No entry in the table below reads this, so finding it means the variable was untouched.
constexpr std::int32_t untouched_mark = 777;

struct entry_case {
    std::string_view input;
    std::optional<std::int32_t> assigned;  // nullopt: the variable is left untouched
    stream_flags flags;
    std::string_view left;  // what stays in the input for the next entry

    // An entry that assigns and fails is one without digits.
    [[nodiscard]] entry_result result() const {
        if (!assigned) {
            return entry_result::untouched;
        }
        return has(flags, failed) ? entry_result::no_digits : entry_result::number;
    }

    friend std::ostream& operator<<(std::ostream& out, const entry_case& c) {
        return out << testing::PrintToString(std::string{c.input});
    }
};

class one_entry : public testing::TestWithParam<entry_case> {};

TEST_P(one_entry, assigns_sets_flags_and_leaves_the_rest) {
    const entry_case& c = GetParam();
    console_input input{c.input};
    std::int32_t variable = untouched_mark;
    EXPECT_EQ(read_number_entry(input.in(), variable), c.result());
    EXPECT_EQ(variable, c.assigned.value_or(untouched_mark));
    EXPECT_EQ(input.in().flags(), c.flags);
    EXPECT_EQ(input.unread(), c.left);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(whitespace_and_sign, one_entry, testing::Values(
    entry_case{"\n\n  \t 42\n", 42, none, "\n"},
    entry_case{" \v\f\r\t\n7 ", 7, none, " "},
    entry_case{"+42", 42, at_end, ""},
    entry_case{"-42\n", -42, none, "\n"},
    entry_case{"9", 9, at_end, ""},
    entry_case{"12abc", 12, none, "abc"},
    entry_case{"45;", 45, none, ";"},
    // Characters that no digit test takes and that are not the end of the input either.
    entry_case{"12\x02 5", 12, none, "\x02 5"},
    entry_case{"12\xff" " 5", 12, none, "\xff" " 5"},
    entry_case{"12\x1a" "5", 12, none, "\x1a" "5"},
    entry_case{"12\0" "5"sv, 12, none, "\0" "5"sv},
    // Just outside the whitespace, which is ' ' and '\t' to '\r': no entry skips these.
    entry_case{"\b" "5", 0, failed, "\b" "5"},
    entry_case{"\x0e" "5", 0, failed, "\x0e" "5"},
    entry_case{"\x1f" "5", 0, failed, "\x1f" "5"},
    entry_case{"!5", 0, failed, "!5"},
    // Eight characters at a time are skipped when all are blanks; one that is not, even a
    // bit away from a blank, stops the skip wherever it stands among the eight.
    entry_case{"!       5", 0, failed, "!       5"},
    entry_case{"\x1f" "       5", 0, failed, "\x1f" "       5"},
    entry_case{"       !5", 0, failed, "!5"},
    entry_case{"        \x1f" "       5", 0, failed, "\x1f" "       5"}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(base_from_the_text, one_entry, testing::Values(
    entry_case{"010\n", 8, none, "\n"},
    entry_case{"0017\n", 15, none, "\n"},
    entry_case{"0\n", 0, none, "\n"},
    entry_case{"-0", 0, at_end, ""},
    entry_case{"08\n", 0, none, "8\n"},
    entry_case{"0099\n", 0, none, "99\n"},
    entry_case{"00x5", 0, none, "x5"},
    entry_case{"0x1A\n", 26, none, "\n"},
    entry_case{"0X1a\n", 26, none, "\n"},
    entry_case{"-0x10\n", -16, none, "\n"},
    entry_case{"+0x1F\n", 31, none, "\n"},
    entry_case{"0x0", 0, at_end, ""},
    entry_case{"0xag", 10, none, "g"},
    // Each base's first and last digits, then the character just outside its range.
    entry_case{"10/", 10, none, "/"},
    entry_case{"19:", 19, none, ":"},
    entry_case{"0/", 0, none, "/"},
    entry_case{"078", 7, none, "8"},
    entry_case{"0x0/", 0, none, "/"},
    entry_case{"0x9:", 9, none, ":"},
    entry_case{"0xA@", 10, none, "@"},
    entry_case{"0xFG", 15, none, "G"},
    entry_case{"0xa`", 10, none, "`"},
    entry_case{"0xfg", 15, none, "g"}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(no_digit_puts_back_all_it_took, one_entry, testing::Values(
    entry_case{"0x\n", 0, failed, "0x\n"},
    entry_case{"0x", 0, failed, "0x"},
    entry_case{"-", 0, failed, "-"},
    entry_case{"abc", 0, failed, "abc"},
    entry_case{"- 5", 0, failed, "- 5"},
    entry_case{"+-5", 0, failed, "+-5"},
    entry_case{"-0Xg", 0, failed, "-0Xg"},
    entry_case{"\xff" "1", 0, failed, "\xff" "1"},
    entry_case{"\0" "5"sv, 0, failed, "\0" "5"sv}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(clamped_to_32_bits, one_entry, testing::Values(
    entry_case{"2147483647", max, at_end, ""},
    entry_case{"2147483648\n", max, none, "\n"},
    entry_case{"-2147483647\n", min + 1, none, "\n"},
    entry_case{"-2147483648\n", min, none, "\n"},
    entry_case{"-2147483649\n", min, none, "\n"},
    entry_case{"0xFFFFFFFF\n", max, none, "\n"},
    entry_case{"0x80000000\n", max, none, "\n"},
    entry_case{"-0x80000000\n", min, none, "\n"},
    entry_case{"-0x80000001\n", min, none, "\n"},
    entry_case{"037777777777\n", max, none, "\n"}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(fifteen_characters_sign_and_prefix_counted, one_entry, testing::Values(
    entry_case{"123456789012345678\n", max, none, "678\n"},
    // The limit stops the entry before it looks at the end of the input.
    entry_case{"123456789012345", max, none, ""},
    entry_case{"+00000000000000012", 0, none, "012"},
    entry_case{"-0x000000000001fz", -1, none, "fz"},
    entry_case{"0x0000000000000g", 0, none, "g"},
    entry_case{"-99999999999999", min, none, ""}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(nothing_before_the_end, one_entry, testing::Values(
    entry_case{"", std::nullopt, at_end | failed, ""},
    entry_case{" \n\t\r\n", std::nullopt, at_end | failed, ""}));
// clang-format on

TEST(entries_in_turn, the_rest_of_one_entry_is_where_the_next_begins) {
    const struct {
        std::string_view input;
        std::int32_t first;
        std::int32_t second;
    } cases[] = {
        // clang-format off
        {"20 30\n", 20, 30},
        {"08\n", 0, 8},
        {"0099", 0, 99},
        {"123456789012345678\n", max, 678},
        {"12abc", 12, 0},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        console_input input{c.input};
        std::int32_t first = untouched_mark;
        std::int32_t second = untouched_mark;
        EXPECT_NE(read_number_entry(input.in(), first), entry_result::untouched);
        EXPECT_NE(read_number_entry(input.in(), second), entry_result::untouched);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

TEST(entries_in_turn, once_flagged_an_entry_reads_nothing_assigns_nothing_writes_out_nothing) {
    for (const std::string_view input : {"abc 5\n"sv, "7"sv, ""sv}) {
        SCOPED_TRACE(input);
        pipe_ends output = drainable_pipe();
        output_stream tie{output.write.get()};
        const unique_fd file = file_with(input);
        input_stream in{file.get(), tie, console::platform::input_end::at_source_end};
        std::int32_t first = untouched_mark;
        static_cast<void>(read_number_entry(in, first));
        const stream_flags flags = in.flags();
        ASSERT_NE(flags, none);

        tie.write(dialogue::frags_prompt);
        std::int32_t second = untouched_mark;
        EXPECT_EQ(read_number_entry(in, second), entry_result::untouched);
        EXPECT_EQ(second, untouched_mark);
        EXPECT_EQ(in.flags(), flags | failed) << "flags only accumulate";
        EXPECT_EQ(drain(output.read.get()), "") << "a flagged entry does not write out";
    }
}

}  // namespace
