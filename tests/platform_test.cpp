#include "console/platform/platform.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/input_stream.h"
#include "console/number_entry.h"
#include "console/output_stream.h"
#include "console/platform/system_calls.h"
#include "dialogue/texts.h"
#include "fake_system_calls.h"
#include "lettered_text.h"
#include "take_rest.h"

namespace {

using console::entry_result;
using console::stream_flags;
namespace platform = console::platform;
using fake_system_calls::script;
using platform::input_end;

class platform_over_scripted_calls : public testing::Test {
protected:
    void SetUp() override { script = {}; }
};

// The input stream over the scripted standard input, tied to the scripted standard output.
struct scripted_input {
    explicit scripted_input(input_end end = input_end::at_source_end)
        : in{platform::standard_input_descriptor, tie, end} {}

    console::output_stream tie{platform::standard_output_descriptor};
    console::input_stream in;
};

// write_all completes short writes and retries interrupted ones, and stops at the first
// write that refuses the rest, naming its error.
TEST_F(platform_over_scripted_calls, write_all_goes_on_or_stops_as_the_writes_answer) {
    const std::string text{dialogue::result_prefix};
    const struct {
        const char* name;
        std::deque<std::ptrdiff_t> writes;
        int error;
        std::string written;
        std::size_t calls;
    } cases[] = {
        {"short and interrupted writes", {3, -EINTR, 1, -EINTR, -EINTR, 100}, 0, text, 6},
        {"a refusal", {4, -EPIPE, 100}, EPIPE, text.substr(0, 4), 2},
        // Made again, such a write would take nothing for ever.
        {"a write of nothing, which names no error, told as no room left", {0, 100}, ENOSPC, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        script = {};
        script.writes = c.writes;
        EXPECT_EQ(platform::write_all(platform::standard_output_descriptor, text), c.error);
        EXPECT_EQ(script.written, c.written);
        EXPECT_EQ(script.offered.size(), c.calls);
    }
}

TEST_F(platform_over_scripted_calls, read_some_retries_interrupted_reads_and_names_failures) {
    script.reads = {{"", -EINTR}, {"20\n"}, {"", -EIO}, {""}};
    char block[16];
    const platform::read_result first =
        platform::read_some(platform::standard_input_descriptor, block, 16);
    EXPECT_EQ(first.error, 0);
    EXPECT_EQ(std::string(block, first.count), "20\n");

    const platform::read_result second =
        platform::read_some(platform::standard_input_descriptor, block, 16);
    EXPECT_EQ(second.count, 0U);
    EXPECT_EQ(second.error, EIO);

    const platform::read_result end =
        platform::read_some(platform::standard_input_descriptor, block, 16);
    EXPECT_EQ(end.count, 0U);
    EXPECT_EQ(end.error, 0);
}

// A descriptor left non-blocking answers "try again" where it would wait; the layer waits for
// it instead, and an interrupted wait is simply tried again.
TEST_F(platform_over_scripted_calls, read_some_waits_while_a_non_blocking_source_has_nothing) {
    script.reads = {{"", -EAGAIN}, {"", -EWOULDBLOCK}, {"20\n"}};
    script.waits = {-EINTR};
    char block[16];
    const platform::read_result got =
        platform::read_some(platform::standard_input_descriptor, block, 16);
    EXPECT_EQ(got.error, 0);
    EXPECT_EQ(std::string(block, got.count), "20\n");
    EXPECT_EQ(script.calls,
              (std::vector<std::string>{"read", "wait to read", "read", "wait to read", "read"}));
}

TEST_F(platform_over_scripted_calls, write_all_waits_while_a_non_blocking_sink_is_full) {
    script.writes = {3, -EAGAIN, -EWOULDBLOCK, 100};
    script.waits = {-EINTR};
    EXPECT_EQ(platform::write_all(platform::standard_output_descriptor, dialogue::frags_prompt), 0);
    EXPECT_EQ(script.written, dialogue::frags_prompt);
    EXPECT_EQ(script.calls, (std::vector<std::string>{"write", "write", "wait to write", "write",
                                                      "wait to write", "write"}));
}

TEST_F(platform_over_scripted_calls, a_wait_that_fails_names_its_own_error) {
    script.reads = {{"", -EAGAIN}, {"20\n"}};
    script.writes = {-EAGAIN, 100};
    script.waits = {-ENOMEM, -EBADF};
    char block[16];
    EXPECT_EQ(platform::read_some(platform::standard_input_descriptor, block, 16).error, ENOMEM);
    EXPECT_EQ(platform::write_all(platform::standard_output_descriptor, dialogue::time_prompt),
              EBADF);
    EXPECT_EQ(script.written, "");
}

TEST_F(platform_over_scripted_calls,
       a_short_write_of_a_full_buffer_still_delivers_it_whole_and_in_order) {
    console::output_stream out{platform::standard_output_descriptor};
    const std::string text = lettered_text(console::output_stream::capacity + 40);
    script.writes = {100, -EINTR, 7};
    out.write(text);
    out.write_out();
    EXPECT_EQ(out.flags(), stream_flags::none);
    EXPECT_EQ(script.written, text);
}

// A refused text must not be offered again, or the part that went out before the refusal
// would show twice.
TEST_F(platform_over_scripted_calls, text_once_refused_is_never_offered_again) {
    const std::string prompt{dialogue::time_prompt};
    const std::string full_and_more = lettered_text(console::output_stream::capacity + 8);
    const std::string full = full_and_more.substr(0, console::output_stream::capacity);
    const struct {
        const char* name;
        std::deque<std::ptrdiff_t> writes;
        std::string text;
        std::vector<std::string> offered;
    } cases[] = {
        {"refused while writing out", {-EPIPE}, prompt, {prompt}},
        {"partly taken, then refused", {4, -EPIPE}, prompt, {prompt, prompt.substr(4)}},
        {"a full buffer partly taken, then refused, as another character arrives",
         {100, -ENOSPC},
         full_and_more,
         {full, full.substr(100)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        script = {};
        script.writes = c.writes;
        console::output_stream out{platform::standard_output_descriptor};
        out.write(c.text);
        out.write_out();
        // As the program's end does after a refusal.
        out.write_out();
        EXPECT_NE(out.flags(), stream_flags::none);
        EXPECT_EQ(script.offered, c.offered);
    }
}

TEST_F(platform_over_scripted_calls,
       an_entry_goes_on_into_the_next_block_after_an_interruption_or_a_wait) {
    scripted_input input;
    script.reads = {{" 1"}, {"", -EINTR}, {"2"}, {"", -EAGAIN}, {"3\n"}};
    std::int32_t value = 0;
    EXPECT_EQ(console::read_number_entry(input.in, value), entry_result::number);
    EXPECT_EQ(value, 123);
    EXPECT_EQ(input.in.flags(), stream_flags::none);
}

// Each character comes in a read of its own, so every one that a failed entry took came in a
// block before the current one, and all of them go back into the reserve before it.
TEST_F(platform_over_scripted_calls, a_failed_entry_read_a_character_at_a_time_gives_all_back) {
    scripted_input input;
    script.reads = {{"-"}, {"0"}, {"x"}, {"g"}};
    std::int32_t value = 5;
    EXPECT_EQ(console::read_number_entry(input.in, value), entry_result::no_digits);
    EXPECT_EQ(input.in.flags(), stream_flags::failed);
    EXPECT_EQ(take_rest(input.in), "-0xg");
}

TEST_F(platform_over_scripted_calls, seek_back_moves_back_only_when_something_was_read_ahead) {
    platform::seek_back(platform::standard_input_descriptor, 0);
    platform::seek_back(platform::standard_input_descriptor, 9);
    EXPECT_EQ(script.seeks, std::vector<std::int64_t>{-9});
}

TEST_F(platform_over_scripted_calls, rewinding_after_an_entry_across_blocks_returns_its_end) {
    scripted_input input;
    script.reads = {{" 1"}, {"2"}, {"3\n"}};
    std::int32_t value = 0;
    EXPECT_EQ(console::read_number_entry(input.in, value), entry_result::number);
    input.in.rewind_read_ahead();
    EXPECT_EQ(script.seeks, std::vector<std::int64_t>{-1});
}

// Where a Ctrl-Z ends the input, as on Windows, the stream delivers only what comes before
// it; elsewhere it is a character like any other.
TEST_F(platform_over_scripted_calls, a_stream_delivers_up_to_the_ctrl_z_that_ends_its_input) {
    const struct {
        input_end end;
        std::string delivered;
    } cases[] = {
        {input_end::at_first_ctrl_z, "20\r\n30"},
        {input_end::at_source_end, "20\r\n30\x1a rest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delivered);
        script = {};
        script.reads = {{"20\r\n30\x1a rest"}};
        scripted_input input{c.end};
        EXPECT_EQ(take_rest(input.in), c.delivered);
    }
}

// The stream keeps the end it met: nothing after it is read, and moving back covers it.
TEST_F(platform_over_scripted_calls, a_ctrl_z_ends_the_stream_for_good_and_is_rewound) {
    const struct {
        const char* name;
        std::deque<fake_system_calls::read_answer> reads;
        std::int32_t frags;
        std::int64_t seek;
    } cases[] = {
        // "rest" and the Ctrl-Z, and the line end left after the frags.
        {"in the frags' block", {{"20\r\n30\r\n\x1a rest"}, {"5\r\n"}}, 30, -8},
        // A Ctrl-Z that starts a block ends the entry before it: "3" is the frags, and
        // the Ctrl-Z with the "\r\n0\r\n" after it is rewound.
        {"at the start of a block", {{"20 3"}, {"\x1a\r\n0\r\n"}, {"5\r\n"}}, 3, -6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        script = {};
        script.reads = c.reads;
        scripted_input input{input_end::at_first_ctrl_z};
        std::int32_t time = 0;
        std::int32_t frags = 0;
        EXPECT_EQ(console::read_number_entry(input.in, time), entry_result::number);
        EXPECT_EQ(console::read_number_entry(input.in, frags), entry_result::number);
        EXPECT_EQ(frags, c.frags);
        input.in.rewind_read_ahead();
        EXPECT_EQ(script.seeks, std::vector<std::int64_t>{c.seek});
        EXPECT_FALSE(input.in.skip_whitespace());
        EXPECT_EQ(script.reads.size(), 1U) << "nothing is read after the Ctrl-Z";
    }
}

// A Windows console is read a few KiB at a time; the layer asks for no more than that.
TEST_F(platform_over_scripted_calls, a_read_asks_for_no_more_than_the_source_allows) {
    script.read_limit = 4096;
    static char block[console::input_stream::block_size];
    static_cast<void>(
        platform::read_some(platform::standard_input_descriptor, block, sizeof block));
    static_cast<void>(platform::read_some(platform::standard_input_descriptor, block, 100));
    EXPECT_EQ(script.read_requests, (std::vector<std::size_t>{4096, 100}));
}

}  // namespace
