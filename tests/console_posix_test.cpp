// The streams over what only a POSIX system has: a device that is always full.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "console/output_stream.h"
#include "descriptors.h"

namespace {

using console::output_stream;
using console::stream_flags;

constexpr std::size_t capacity = output_stream::capacity;

TEST(output_stream_refused_by_a_full_disk,
     while_writing_out_sets_failed_and_skips_every_later_write) {
    const unique_fd full{::open("/dev/full", O_WRONLY | O_CLOEXEC)};
    output_stream out{full.get()};
    out.write("Time :\n");
    EXPECT_EQ(out.flags(), stream_flags::none) << "nothing was handed over yet";
    out.write_out();
    EXPECT_EQ(out.flags(), stream_flags::failed);
    EXPECT_EQ(out.error(), ENOSPC);

    // Not skipped, this would fill the buffer and fail again, now with `bad`.
    out.write(std::string(capacity + 1, 'x'));
    out.write_out();
    EXPECT_EQ(out.flags(), stream_flags::failed);
}

TEST(output_stream_refused_by_a_full_disk, while_writing_sets_failed_and_bad) {
    const unique_fd full{::open("/dev/full", O_WRONLY | O_CLOEXEC)};
    output_stream out{full.get()};
    out.write(std::string(capacity + 1, 'x'));
    EXPECT_EQ(out.flags(), stream_flags::failed | stream_flags::bad);
    EXPECT_EQ(out.error(), ENOSPC);
}

}  // namespace
