#include "console/platform.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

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
#include "fake_system_calls.h"

namespace {

using console::stream_flags;
namespace fake = fake_system_calls;

class platform_over_scripted_calls : public testing::Test {
protected:
    void SetUp() override { fake::reset(); }
};

TEST_F(platform_over_scripted_calls,
       write_all_completes_short_writes_and_retries_interrupted_ones) {
    fake::writes = {3, -EINTR, 1, -EINTR, -EINTR, 100};
    EXPECT_EQ(platform::write_all(platform::standard_output_descriptor, "Your Frags Per Hour : 60"),
              0);
    EXPECT_EQ(fake::written, "Your Frags Per Hour : 60");
    EXPECT_EQ(fake::offered.size(), 6U);
}

TEST_F(platform_over_scripted_calls, write_all_stops_at_a_refusal_and_names_it) {
    fake::writes = {4, -EPIPE, 100};
    EXPECT_EQ(platform::write_all(platform::standard_output_descriptor, "Time :\n"), EPIPE);
    EXPECT_EQ(fake::written, "Time");
    EXPECT_EQ(fake::offered.size(), 2U);
}

TEST_F(platform_over_scripted_calls, write_all_takes_a_write_of_nothing_as_a_full_device) {
    fake::writes = {0, 100};
    EXPECT_EQ(platform::write_all(platform::standard_output_descriptor, "Time :\n"), ENOSPC);
    EXPECT_EQ(fake::offered.size(), 1U);
}

TEST_F(platform_over_scripted_calls, read_some_retries_interrupted_reads_and_names_failures) {
    fake::reads = {{"", -EINTR}, {"20\n"}, {"", -EIO}, {""}};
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
    fake::reads = {{"", -EAGAIN}, {"", -EWOULDBLOCK}, {"20\n"}};
    fake::waits = {-EINTR};
    char block[16];
    const platform::read_result got =
        platform::read_some(platform::standard_input_descriptor, block, 16);
    EXPECT_EQ(got.error, 0);
    EXPECT_EQ(std::string(block, got.count), "20\n");
    EXPECT_EQ(fake::calls,
              (std::vector<std::string>{"read", "wait to read", "read", "wait to read", "read"}));
}

TEST_F(platform_over_scripted_calls, write_all_waits_while_a_non_blocking_sink_is_full) {
    fake::writes = {3, -EAGAIN, -EWOULDBLOCK, 100};
    fake::waits = {-EINTR};
    EXPECT_EQ(platform::write_all(platform::standard_output_descriptor, "Frags : \n"), 0);
    EXPECT_EQ(fake::written, "Frags : \n");
    EXPECT_EQ(fake::calls, (std::vector<std::string>{"write", "write", "wait to write", "write",
                                                     "wait to write", "write"}));
}

TEST_F(platform_over_scripted_calls, a_wait_that_fails_names_its_own_error) {
    fake::reads = {{"", -EAGAIN}, {"20\n"}};
    fake::writes = {-EAGAIN, 100};
    fake::waits = {-ENOMEM, -EBADF};
    char block[16];
    EXPECT_EQ(platform::read_some(platform::standard_input_descriptor, block, 16).error, ENOMEM);
    EXPECT_EQ(platform::write_all(platform::standard_output_descriptor, "Time :\n"), EBADF);
    EXPECT_EQ(fake::written, "");
}

TEST_F(platform_over_scripted_calls,
       a_short_write_of_a_full_buffer_still_delivers_it_whole_and_in_order) {
    console::output_stream out{platform::standard_output_descriptor};
    std::string text;
    for (std::size_t i = 0; i < console::output_stream::capacity + 40; ++i) {
        text += static_cast<char>('a' + i % 26);
    }
    fake::writes = {100, -EINTR, 7};
    out.write(text);
    out.write_out();
    EXPECT_EQ(out.flags(), stream_flags::none);
    EXPECT_EQ(fake::written, text);
}

// A refused text must not be offered again, or the part that went out before the refusal
// would show twice.
TEST_F(platform_over_scripted_calls, text_once_refused_is_never_offered_again) {
    std::string full_and_more;
    for (std::size_t i = 0; i < console::output_stream::capacity + 8; ++i) {
        full_and_more += static_cast<char>('a' + i % 26);
    }
    const std::string full = full_and_more.substr(0, console::output_stream::capacity);
    const struct {
        const char* name;
        std::deque<std::ptrdiff_t> writes;
        std::string text;
        std::vector<std::string> offered;
    } cases[] = {
        {"refused while writing out", {-EPIPE}, "Time :\n", {"Time :\n"}},
        {"partly taken, then refused", {4, -EPIPE}, "Time :\n", {"Time :\n", " :\n"}},
        {"a full buffer partly taken, then refused, as another character arrives",
         {100, -ENOSPC},
         full_and_more,
         {full, full.substr(100)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake::reset();
        fake::writes = c.writes;
        console::output_stream out{platform::standard_output_descriptor};
        out.write(c.text);
        out.write_out();
        // As the program's end does after a refusal.
        out.write_out();
        EXPECT_NE(out.flags(), stream_flags::none);
        EXPECT_EQ(fake::offered, c.offered);
    }
}

TEST_F(platform_over_scripted_calls,
       an_entry_goes_on_into_the_next_block_after_an_interruption_or_a_wait) {
    console::output_stream tie{platform::standard_output_descriptor};
    console::input_stream in{platform::standard_input_descriptor, tie};
    fake::reads = {{" 1"}, {"", -EINTR}, {"2"}, {"", -EAGAIN}, {"3\n"}};
    std::int32_t value = 0;
    EXPECT_TRUE(console::read_number_entry(in, value));
    EXPECT_EQ(value, 123);
    EXPECT_EQ(in.flags(), stream_flags::none);
}

TEST_F(platform_over_scripted_calls, seek_back_moves_back_only_when_something_was_read_ahead) {
    platform::seek_back(platform::standard_input_descriptor, 0);
    platform::seek_back(platform::standard_input_descriptor, 9);
    EXPECT_EQ(fake::seeks, std::vector<std::int64_t>{-9});
}

TEST_F(platform_over_scripted_calls, rewinding_after_an_entry_across_blocks_returns_its_end) {
    console::output_stream tie{platform::standard_output_descriptor};
    console::input_stream in{platform::standard_input_descriptor, tie};
    fake::reads = {{" 1"}, {"2"}, {"3\n"}};
    std::int32_t value = 0;
    EXPECT_TRUE(console::read_number_entry(in, value));
    in.rewind_read_ahead();
    EXPECT_EQ(fake::seeks, std::vector<std::int64_t>{-1});
}

#ifdef _WIN32
// Standard input is read as bytes there, and its first Ctrl-Z ends it as text mode did.
TEST_F(platform_over_scripted_calls,
       a_ctrl_z_ends_the_input_and_what_was_read_from_it_is_withheld) {
    fake::reads = {{"20\r\n30\x1a rest"}, {"more"}};
    char block[32];
    const platform::read_result input =
        platform::read_some(platform::standard_input_descriptor, block, 32);
    EXPECT_EQ(input.error, 0);
    EXPECT_EQ(std::string(block, input.count), "20\r\n30");

    const platform::read_result end =
        platform::read_some(platform::standard_input_descriptor, block, 32);
    EXPECT_EQ(end.count, 0U);
    EXPECT_EQ(end.error, 0);
    EXPECT_EQ(fake::reads.size(), 1U) << "nothing is read after the Ctrl-Z";

    // Two characters read but not taken, then the Ctrl-Z and the five after it.
    platform::seek_back(platform::standard_input_descriptor, 2);
    EXPECT_EQ(fake::seeks, std::vector<std::int64_t>{-8});

    // The Ctrl-Z is forgotten with the rewind: a descriptor of the same number is read afresh.
    const platform::read_result afresh =
        platform::read_some(platform::standard_input_descriptor, block, 32);
    EXPECT_EQ(std::string(block, afresh.count), "more");
}

TEST_F(platform_over_scripted_calls, a_ctrl_z_that_starts_a_block_ends_the_entry_and_is_rewound) {
    console::output_stream tie{platform::standard_output_descriptor};
    console::input_stream in{platform::standard_input_descriptor, tie};
    fake::reads = {{"20 3"}, {"\x1a\r\n0\r\n"}, {"5\r\n"}};
    std::int32_t time = 0;
    std::int32_t frags = 0;
    EXPECT_TRUE(console::read_number_entry(in, time));
    EXPECT_TRUE(console::read_number_entry(in, frags));
    EXPECT_EQ(frags, 3);
    EXPECT_EQ(in.flags(), console::stream_flags::at_end);
    in.rewind_read_ahead();
    EXPECT_EQ(fake::seeks, std::vector<std::int64_t>{-6});
}

// The C runtime counts a console as a character device, as it does the null device, which
// stands in for a console here: a test under Wine has none.
TEST_F(platform_over_scripted_calls, a_character_device_is_asked_for_a_few_kib_a_read) {
    const int device = ::_open("NUL", _O_RDONLY | _O_BINARY);
    int pipe_ends[2];
    ASSERT_EQ(::_pipe(pipe_ends, 4096, _O_BINARY), 0);
    static char block[console::input_stream::block_size];
    static_cast<void>(platform::read_some(device, block, sizeof block));
    static_cast<void>(platform::read_some(pipe_ends[0], block, sizeof block));
    ASSERT_EQ(fake::read_requests.size(), 2U);
    EXPECT_LE(fake::read_requests[0], std::size_t{8} * 1024);
    EXPECT_EQ(fake::read_requests[1], sizeof block) << "a pipe is asked for the whole block";
    for (const int fd : {device, pipe_ends[0], pipe_ends[1]}) {
        ::_close(fd);
    }
}
#endif

}  // namespace
