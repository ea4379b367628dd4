#include "console/input_stream.h"

#include <cerrno>
#include <cstdint>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "console/number_entry.h"
#include "console_input.h"
#include "descriptors.h"

namespace {

using console::input_stream;
using console::output_stream;
using console::read_number_entry;
using console::stream_flags;

constexpr std::size_t block_size = input_stream::block_size;

TEST(input_stream_on_file, the_reserve_takes_back_fifteen_characters_and_no_more) {
    console_input input{""};
    input_stream& in = input.in();
    ASSERT_EQ(in.peek(), input_stream::end_of_input);
    in.set(stream_flags::at_end);
    const std::string taken = "-0x0123456789ab";
    ASSERT_EQ(taken.size(), input_stream::put_back_reserve);
    for (auto c = taken.rbegin(); c != taken.rend(); ++c) {
        ASSERT_TRUE(in.put_back(*c));
    }
    EXPECT_EQ(in.flags(), stream_flags::none) << "putting back clears at_end";
    EXPECT_FALSE(in.put_back('!'));
    EXPECT_EQ(input.unread(), taken);
}

TEST(input_stream_on_file, a_failed_entry_puts_back_characters_from_the_block_before) {
    // The block ends after "0", so "x" and "g" come in the next read.
    console_input input{std::string(block_size - 1, ' ') + "0xg rest"};
    std::int32_t value = 99;
    EXPECT_TRUE(read_number_entry(input.in(), value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(input.in().flags(), stream_flags::failed);
    EXPECT_EQ(input.unread(), "0xg rest");
}

TEST(input_stream_on_file, an_entry_runs_on_across_blocks) {
    console_input input{std::string(block_size - 2, '\n') + "12345\n"};
    std::int32_t value = 0;
    EXPECT_TRUE(read_number_entry(input.in(), value));
    EXPECT_EQ(value, 12345);
    EXPECT_EQ(input.unread(), "\n");
}

TEST(input_stream_on_file, whitespace_of_every_kind_is_skipped_in_long_runs) {
    std::string padding;
    for (std::size_t i = 0; padding.size() < 3 * block_size; ++i) {
        padding += i % 97 == 0 ? " \t\n\v\f\r" : "        ";
    }
    console_input input{padding + "-7 "};
    std::int32_t value = 0;
    EXPECT_TRUE(read_number_entry(input.in(), value));
    EXPECT_EQ(value, -7);
    EXPECT_EQ(input.unread(), " ");
}

struct rewind_case {
    const char* name;
    std::string input;
    int entries;
    std::string left_for_the_next_reader;

    // Printed as its name, which CTest puts in the test's: the input can be a block long.
    friend std::ostream& operator<<(std::ostream& os, const rewind_case& c) { return os << c.name; }
};

class rewind_read_ahead : public testing::TestWithParam<rewind_case> {};

TEST_P(rewind_read_ahead, returns_exactly_what_was_read_ahead_to_the_file) {
    console_input input{GetParam().input};
    std::int32_t value = 0;
    for (int i = 0; i < GetParam().entries; ++i) {
        static_cast<void>(read_number_entry(input.in(), value));
    }
    input.in().rewind_read_ahead();
    EXPECT_EQ(drain(input.file()), GetParam().left_for_the_next_reader);
}

// A Ctrl-Z ends the input on Windows, and elsewhere is a character no entry takes: either
// way it is left in the file, with all that follows it.
// clang-format off
INSTANTIATE_TEST_SUITE_P(input_stream, rewind_read_ahead, testing::Values(
    rewind_case{"the_rest_of_the_frags_line", "20\n30 rest\nmore\n", 2, " rest\nmore\n"},
    rewind_case{"the_rest_after_typed_line_ends", "20\r\n30\r\nmore\r\n", 2, "\r\nmore\r\n"},
    rewind_case{"all_that_an_entry_without_digits_took", "20\n0xg rest", 2, "0xg rest"},
    rewind_case{"the_rest_of_a_number_past_fifteen_characters", "20 123456789012345678\n", 2,
                "678\n"},
    rewind_case{"from_the_second_block", std::string(block_size + 5, ' ') + "20 30 tail", 2,
                " tail"},
    rewind_case{"an_entry_without_digits_across_blocks",
                std::string(block_size - 1, ' ') + "0xg", 1, "0xg"},
    rewind_case{"nothing_at_the_end_of_the_file", "20 30", 2, ""},
    rewind_case{"a_ctrl_z_after_the_frags_and_the_rest", "20\r\n30\x1a rest\r\n", 2,
                "\x1a rest\r\n"},
    rewind_case{"a_ctrl_z_before_the_frags_and_the_rest", "20\r\n\x1a\r\n30\r\n", 2,
                "\x1a\r\n30\r\n"},
    rewind_case{"a_ctrl_z_in_the_second_block", std::string(block_size - 3, ' ') + "20 30\x1a tail",
                2, "\x1a tail"}));
// clang-format on

TEST(input_stream_on_pipe, an_entry_first_writes_out_the_tied_output) {
    pipe_ends output = drainable_pipe();
    output_stream tie{output.write.get()};
    const unique_fd input = file_with("20\n");
    input_stream in{input.get(), tie};

    tie.write("Time :\n");
    EXPECT_EQ(drain(output.read.get()), "");
    std::int32_t time = 0;
    EXPECT_TRUE(read_number_entry(in, time));
    EXPECT_EQ(drain(output.read.get()), "Time :\n");
    EXPECT_EQ(time, 20);
}

TEST(input_stream_refused, a_failed_read_sets_bad_and_ends_the_input) {
    const unique_fd null_sink = null_device();
    output_stream tie{null_sink.get()};
    input_stream in{closed_descriptor(), tie};
    std::int32_t value = 5;
    EXPECT_FALSE(read_number_entry(in, value));
    EXPECT_EQ(value, 5);
    EXPECT_EQ(in.flags(), stream_flags::at_end | stream_flags::failed | stream_flags::bad);
    EXPECT_EQ(in.error(), EBADF);
}

}  // namespace
