#include "console/input_stream.h"

#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "console/number_entry.h"
#include "console_input.h"
#include "descriptors.h"

namespace {

using console::input_stream;
using console::output_stream;
using console::read_number_entry;

constexpr std::size_t block_size = input_stream::block_size;

TEST(input_stream_on_file, the_reserve_takes_back_fifteen_characters_and_no_more) {
    console_input input{""};
    input_stream& in = input.in();
    ASSERT_EQ(in.peek(), input_stream::end_of_input);
    in.set(input_stream::at_end);
    const std::string taken = "-0x0123456789ab";
    ASSERT_EQ(taken.size(), input_stream::put_back_reserve);
    for (auto c = taken.rbegin(); c != taken.rend(); ++c) {
        ASSERT_TRUE(in.put_back(*c));
    }
    EXPECT_EQ(in.flags(), 0) << "putting back clears at_end";
    EXPECT_FALSE(in.put_back('!'));
    EXPECT_EQ(input.unread(), taken);
}

TEST(input_stream_on_file, a_failed_entry_gives_back_characters_from_the_block_before) {
    // The block ends after "0", so "x" and "g" come in the next read.
    console_input input{std::string(block_size - 1, ' ') + "0xg rest"};
    std::int32_t value = 99;
    read_number_entry(input.in(), value);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(input.in().flags(), input_stream::failed);
    EXPECT_EQ(input.unread(), "0xg rest");
}

TEST(input_stream_on_file, an_entry_runs_on_across_blocks) {
    console_input input{std::string(block_size - 2, '\n') + "12345\n"};
    std::int32_t value = 0;
    read_number_entry(input.in(), value);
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
    read_number_entry(input.in(), value);
    EXPECT_EQ(value, -7);
    EXPECT_EQ(input.unread(), " ");
}

TEST(input_stream_on_pipe, an_entry_first_writes_out_the_tied_output) {
    pipe_ends output = nonblocking_pipe();
    output_stream tie{output.write.get()};
    const unique_fd input = file_with("20\n");
    input_stream in{input.get(), tie};

    tie.write("Time :\n");
    EXPECT_EQ(drain(output.read.get()), "");
    std::int32_t time = 0;
    read_number_entry(in, time);
    EXPECT_EQ(drain(output.read.get()), "Time :\n");
    EXPECT_EQ(time, 20);
}

TEST(input_stream_refused, a_failed_read_sets_bad_and_ends_the_input) {
    const unique_fd null_sink = null_device();
    output_stream tie{null_sink.get()};
    input_stream in{closed_descriptor(), tie};
    std::int32_t value = 5;
    read_number_entry(in, value);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(in.flags(), input_stream::at_end | input_stream::failed | input_stream::bad);
    EXPECT_EQ(in.error(), EBADF);
}

}  // namespace
