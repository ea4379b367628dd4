// The built fph, run as a player or a script would run it, its bytes compared exactly. These
// run on every platform; the files beside this one hold what only one platform can show.

#include <cerrno>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "descriptors.h"
#include "end_to_end_dialogue.h"
#include "fph_process.h"
#include "output_refusals.h"
#include "read_ahead_cases.h"
#include "shown_texts.h"

namespace {

TEST_P(whole_dialogue, writes_exactly_these_bytes_and_ends_so) {
    const dialogue_case& c = GetParam();
    unique_fd kept_open;
    const fph_run run = run_fph({.input = input_of(c, run_input::piped, kept_open)});
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.end.exit_status, c.exit_status);
}

// A message follows all that the dialogue showed before it, even the text still pending.
TEST_P(whole_dialogue, shows_its_output_then_its_message_on_one_pipe) {
    const dialogue_case& c = GetParam();
    unique_fd kept_open;
    const fph_run run = run_fph({.input = input_of(c, run_input::file, kept_open),
                                 .output = run_output::same_pipe_as_error()});
    EXPECT_EQ(run.err, c.out + c.err);
    EXPECT_EQ(run.end.exit_status, c.exit_status);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(with_a_rate, whole_dialogue, testing::Values(
    dialogue_case{"20\n30\n", shown::dialogue_with_rate("60"), "", 0},
    dialogue_case{"20 30\n", shown::dialogue_with_rate("60"), "", 0},
    dialogue_case{"\n\n  20\n\n\t30\n", shown::dialogue_with_rate("60"), "", 0},
    dialogue_case{"20\nabc\n", shown::dialogue_with_rate("0"), "", 0},
    dialogue_case{"20\n45abc\n", shown::dialogue_with_rate("120"), "", 0},
    // A character that is neither a digit nor whitespace ends the time, and is where the
    // frags entry begins: it finds no digits, so 0 frags.
    dialogue_case{"20\x02" "30\n", shown::dialogue_with_rate("0"), "", 0},
    dialogue_case{"20\xff" "30\n", shown::dialogue_with_rate("0"), "", 0},
    dialogue_case{"020\n32\n", shown::dialogue_with_rate("120"), "", 0},
    dialogue_case{"0x14\n0X1e\n", shown::dialogue_with_rate("60"), "", 0},
    dialogue_case{"60\n59\n", shown::dialogue_with_rate("0"), "", 0},
    dialogue_case{"20\n-30\n", shown::dialogue_with_rate("-60"), "", 0},
    dialogue_case{"1\n35791395\n", shown::dialogue_with_rate("2147483647"), "", 0},
    dialogue_case{"-1\n-2147483648\n", shown::dialogue_with_rate("2147483647"), "", 0},
    dialogue_case{"1\n-99999999999\n", shown::dialogue_with_rate("-2147483648"), "", 0},
    // Line ends typed at a Windows console.
    dialogue_case{"20\r\n30\r\n", shown::dialogue_with_rate("60"), "", 0}));
// clang-format on

unique_fd closed_input(std::string_view /*input*/) { return unique_fd{}; }

unique_fd null_input(std::string_view /*input*/) { return null_device(); }

// Each ending without a rate.
// clang-format off
INSTANTIATE_TEST_SUITE_P(without_a_rate, whole_dialogue, testing::Values(
    // A read error is the one cause told, however the entries fared. A closed standard input
    // is read as a bad descriptor.
    dialogue_case{"", shown::every_prompt, shown::error_line(dialogue::read_error, EBADF), 1,
                  {"closed_input", closed_input}},
    // The input ends before the time.
    dialogue_case{"", shown::every_prompt, shown::no_time_message, 1},
    dialogue_case{" \n\t\r\n", shown::every_prompt, shown::no_time_message, 1},
    dialogue_case{"", shown::every_prompt, shown::no_time_message, 1,
                  {"the_null_device", null_input}},
    // The time is 0.
    dialogue_case{"0\n5\n", shown::every_prompt, shown::zero_time_message, 1},
    // With 0 frags too: past the check of the time, this would divide 0 by 0.
    dialogue_case{"0\n0\n", shown::every_prompt, shown::zero_time_message, 1},
    dialogue_case{"0\n30\n", shown::every_prompt, shown::zero_time_message, 1},
    dialogue_case{"00\n30\n", shown::every_prompt, shown::zero_time_message, 1},
    dialogue_case{"-0\n30\n", shown::every_prompt, shown::zero_time_message, 1},
    dialogue_case{"0x0\n30\n", shown::every_prompt, shown::zero_time_message, 1},
    dialogue_case{"08\n30\n", shown::every_prompt, shown::zero_time_message, 1},
    // The time holds no digits.
    dialogue_case{"abc\n30\n", shown::every_prompt, shown::not_a_number_message, 1},
    dialogue_case{"q\n", shown::every_prompt, shown::not_a_number_message, 1},
    dialogue_case{"-\n30\n", shown::every_prompt, shown::not_a_number_message, 1},
    dialogue_case{"+", shown::every_prompt, shown::not_a_number_message, 1},
    dialogue_case{"0x\n", shown::every_prompt, shown::not_a_number_message, 1},
    dialogue_case{"- 5\n30\n", shown::every_prompt, shown::not_a_number_message, 1},
    // The input ends before the frags: a time of 1 would show a rate of 0 for them.
    dialogue_case{"20\n", shown::every_prompt, shown::no_frags_message, 1},
    dialogue_case{"20", shown::every_prompt, shown::no_frags_message, 1},
    dialogue_case{"20\n \t", shown::every_prompt, shown::no_frags_message, 1},
    dialogue_case{"1\n", shown::every_prompt, shown::no_frags_message, 1},
    dialogue_case{"1", shown::every_prompt, shown::no_frags_message, 1}));
// clang-format on

TEST(dialogue_arguments, change_nothing) {
    const fph_run run =
        run_fph({.input = run_input::piped("20\n30\n"), .arguments = {"--help", "-v", "60"}});
    EXPECT_EQ(run.out, shown::dialogue_with_rate("60"));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.end.exit_status, 0);
}

// A standard output that refuses the dialogue, as every platform can make one.
class refused_output : public testing::TestWithParam<refusing_sink> {};

TEST_P(refused_output, is_told_on_standard_error_with_status_1_not_a_signal) {
    unique_fd out;
    ASSERT_TRUE(GetParam().make(out));
    const fph_run run = run_fph(
        {.input = run_input::file("20\n30\n"), .output = run_output::descriptor(out.get())});
    EXPECT_EQ(run.end.signal, 0);
    EXPECT_EQ(run.end.exit_status, 1);
    EXPECT_EQ(run.err, shown::error_line(dialogue::write_error, GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(end_to_end, refused_output, testing::ValuesIn(refusing_sinks));

// Input left after the dialogue is left in a file for whoever reads standard input next,
// whether the dialogue has a rate or not.
class unread_input : public testing::TestWithParam<read_ahead_case> {};

TEST_P(unread_input, is_left_in_a_file_for_the_next_reader) {
    const read_ahead_case& c = GetParam();
    const unique_fd in = file_with(c.input);
    const fph_run run = run_fph({.input = run_input::descriptor(in.get())});
    if (c.no_rate_cause.empty()) {
        EXPECT_EQ(run.end.exit_status, 0);
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_EQ(run.end.exit_status, 1);
        EXPECT_EQ(run.err, shown::error_line(c.no_rate_cause));
    }
    EXPECT_EQ(drain(in.get()), c.left_for_the_next_reader);
}

INSTANTIATE_TEST_SUITE_P(end_to_end, unread_input, testing::ValuesIn(read_ahead_cases));

}  // namespace
