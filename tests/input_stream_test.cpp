/*
 * Checks the input stream on real descriptors, mostly by reading number entries and then looking
 * at what is left unread. Inputs are sized from block_size so that an entry or a run of whitespace
 * crosses from one read to the next. Other tests cover putting characters back, returning
 * read-ahead to the file, writing out the tied output before a read, and a read that fails.
 */
#include "console/input_stream.h"

#include <cerrno>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "console/number_entry.h"
#include "console_input.h"
#include "descriptors.h"
#include "dialogue/texts.h"
#include "read_ahead_cases.h"

namespace {

using console::entry_result;
using console::input_stream;
using console::output_stream;
using console::read_number_entry;
using console::stream_flags;
using console::platform::input_end;

constexpr std::size_t block_size = input_stream::block_size;

TEST(input_stream_on_file, the_reserve_takes_back_a_sign_and_a_hex_prefix_and_no_more) {
    console_input input{""};
    input_stream& in = input.in();
    ASSERT_EQ(in.peek(), input_stream::end_of_input);
    // Set by hand so that the later check for no flags shows put_back clearing it.
    in.add_flags(stream_flags::at_end);
    const std::string taken = "-0x";
    ASSERT_EQ(taken.size(), input_stream::put_back_reserve);
    // Each character goes in front of those put back before it, so the text is given last
    // character first: "x", "0", "-" reads again as "-0x". That fills the reserve, and a fourth
    // character is refused.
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
    // Starts at neither 0 nor a value in the input, so the 0 expected below must have been stored
    // by the failed entry.
    std::int32_t value = 99;
    EXPECT_EQ(read_number_entry(input.in(), value), entry_result::no_digits);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(input.in().flags(), stream_flags::failed);
    EXPECT_EQ(input.unread(), "0xg rest");
}

TEST(input_stream_on_file, an_entry_runs_on_across_blocks) {
    // The newlines leave room for two more characters in the first block, so "12" ends it and
    // "345" comes with the next.
    console_input input{std::string(block_size - 2, '\n') + "12345\n"};
    std::int32_t value = 0;
    EXPECT_EQ(read_number_entry(input.in(), value), entry_result::number);
    EXPECT_EQ(value, 12345);
    EXPECT_EQ(input.unread(), "\n");
}

TEST(input_stream_on_file, whitespace_of_every_kind_is_skipped_in_long_runs) {
    std::string padding;
    // Every 97th piece, from the first on, holds all six kinds of whitespace and the others hold
    // eight spaces. The total is at least three blocks, so the skipping has to go on through
    // several reads before it reaches "-7".
    for (std::size_t i = 0; padding.size() < 3 * block_size; ++i) {
        padding += i % 97 == 0 ? " \t\n\v\f\r" : "        ";
    }
    console_input input{padding + "-7 "};
    std::int32_t value = 0;
    EXPECT_EQ(read_number_entry(input.in(), value), entry_result::number);
    EXPECT_EQ(value, -7);
    EXPECT_EQ(input.unread(), " ");
}

// Where the input ends, named for the test's name.
struct end_rule {
    const char* name;
    input_end end;

    // GoogleTest prints a parameter through this operator, so a failing case shows the rule's name
    // and not the bytes of the struct.
    friend std::ostream& operator<<(std::ostream& os, const end_rule& rule) {
        return os << rule.name;
    }
};

// Whether a Ctrl-Z ends the input or not, the same is left for the next reader.
class rewind_read_ahead : public testing::TestWithParam<std::tuple<read_ahead_case, end_rule>> {};

TEST_P(rewind_read_ahead, returns_exactly_what_was_read_ahead_to_the_file) {
    const auto& [c, rule] = GetParam();
    console_input input{c.input, rule.end};
    std::int32_t time = 0;
    std::int32_t frags = 0;
    // The results are dropped because some cases may hold no valid number; what counts is where
    // the file stands after two entries, as for a time and then frags.
    static_cast<void>(read_number_entry(input.in(), time));
    static_cast<void>(read_number_entry(input.in(), frags));
    input.in().rewind_read_ahead();
    // Reads from the file itself, past the stream, as another program sharing the descriptor
    // would.
    EXPECT_EQ(drain(input.file()), c.left_for_the_next_reader);
}

// Combine runs each read-ahead case under both end rules, and both must leave the same text.
INSTANTIATE_TEST_SUITE_P(
    input_stream, rewind_read_ahead,
    testing::Combine(testing::ValuesIn(read_ahead_cases),
                     testing::Values(end_rule{"ended_by_the_file", input_end::at_source_end},
                                     end_rule{"ended_by_a_ctrl_z", input_end::at_first_ctrl_z})));

TEST(input_stream_on_pipe, an_entry_first_writes_out_the_tied_output) {
    pipe_ends output = drainable_pipe();
    output_stream tie{output.write.get()};
    const unique_fd input = file_with("20\n");
    input_stream in{input.get(), tie, input_end::at_source_end};

    tie.write(dialogue::time_prompt);
    // Nothing has gone out yet, which shows that the tie still holds the prompt. When it appears
    // in the second drain, the entry must have sent it.
    EXPECT_EQ(drain(output.read.get()), "");
    std::int32_t time = 0;
    EXPECT_EQ(read_number_entry(in, time), entry_result::number);
    EXPECT_EQ(drain(output.read.get()), dialogue::time_prompt);
    EXPECT_EQ(time, 20);
}

TEST(input_stream_refused, a_failed_read_sets_bad_and_ends_the_input) {
    const unique_fd null_sink = null_device();
    output_stream tie{null_sink.get()};
    input_stream in{closed_descriptor(), tie, input_end::at_source_end};
    std::int32_t value = 5;
    // An entry that meets a failed read leaves the value alone, so 5 survives, whereas an entry
    // without digits stores 0. The error kept is EBADF, the system's answer to a read from a
    // closed descriptor.
    EXPECT_EQ(read_number_entry(in, value), entry_result::untouched);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(in.flags(), stream_flags::at_end | stream_flags::failed | stream_flags::bad);
    EXPECT_EQ(in.error(), EBADF);
}

}  // namespace
