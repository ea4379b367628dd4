// The streams over what only a POSIX system has: a device that is always full, and input
// read ahead and moved back to the file it came from.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "console/input_stream.h"
#include "console/number_entry.h"
#include "console/output_stream.h"
#include "console_input.h"
#include "descriptors.h"

namespace {

using console::input_stream;
using console::output_stream;
using console::read_number_entry;

constexpr std::size_t block_size = input_stream::block_size;
constexpr std::size_t capacity = output_stream::capacity;

TEST(output_stream_refused_by_a_full_disk,
     while_writing_out_sets_failed_and_skips_every_later_write) {
    const unique_fd full{::open("/dev/full", O_WRONLY | O_CLOEXEC)};
    output_stream out{full.get()};
    out.write("Time :\n");
    EXPECT_EQ(out.flags(), 0) << "nothing was handed over yet";
    out.write_out();
    EXPECT_EQ(out.flags(), output_stream::failed);
    EXPECT_EQ(out.error(), ENOSPC);

    // Not skipped, this would fill the buffer and fail again, now with `bad`.
    out.write(std::string(capacity + 1, 'x'));
    out.write_out();
    EXPECT_EQ(out.flags(), output_stream::failed);
}

TEST(output_stream_refused_by_a_full_disk, while_writing_sets_failed_and_bad) {
    const unique_fd full{::open("/dev/full", O_WRONLY | O_CLOEXEC)};
    output_stream out{full.get()};
    out.write(std::string(capacity + 1, 'x'));
    EXPECT_EQ(out.flags(), output_stream::failed | output_stream::bad);
    EXPECT_EQ(out.error(), ENOSPC);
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
        read_number_entry(input.in(), value);
    }
    input.in().rewind_read_ahead();
    EXPECT_EQ(drain(input.file()), GetParam().left_for_the_next_reader);
}

INSTANTIATE_TEST_SUITE_P(
    input_stream, rewind_read_ahead,
    testing::Values(
        rewind_case{"the_rest_of_the_frags_line", "20\n30 rest\nmore\n", 2, " rest\nmore\n"},
        rewind_case{"all_that_an_entry_without_digits_took", "20\n0xg rest", 2, "0xg rest"},
        rewind_case{"the_rest_of_a_number_past_fifteen_characters", "20 123456789012345678\n", 2,
                    "678\n"},
        rewind_case{"from_the_second_block", std::string(block_size + 5, ' ') + "20 30 tail", 2,
                    " tail"},
        rewind_case{"an_entry_without_digits_across_blocks",
                    std::string(block_size - 1, ' ') + "0xg", 1, "0xg"},
        rewind_case{"nothing_at_the_end_of_the_file", "20 30", 2, ""}));

}  // namespace
