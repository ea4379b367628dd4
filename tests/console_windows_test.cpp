// The streams over the C runtime's descriptors as fph.exe uses them: input read as bytes,
// output written in text mode.

#include <fcntl.h>
#include <io.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "console/input_stream.h"
#include "console/number_entry.h"
#include "console/output_stream.h"
#include "console_input.h"
#include "descriptors.h"

namespace {

using console::input_stream;
using console::read_number_entry;
using console::stream_flags;

TEST(input_read_as_bytes, ctrl_z_ends_the_input_and_is_rewound_with_the_rest) {
    console_input input{"\r\n20\x1a\r\n30\r\n"};
    std::int32_t time = 0;
    EXPECT_TRUE(read_number_entry(input.in(), time));
    EXPECT_EQ(time, 20);
    EXPECT_EQ(input.in().flags(), stream_flags::at_end);
    EXPECT_EQ(input.unread(), "") << "nothing after the Ctrl-Z is ever delivered";
    input.in().rewind_read_ahead();
    EXPECT_EQ(drain(input.file()), "\x1a\r\n30\r\n");
}

TEST(text_mode_output, a_line_feed_reaches_the_file_as_a_line_end) {
    const unique_fd file = file_with("");
    ::_setmode(file.get(), _O_TEXT);
    console::output_stream out{file.get()};
    out.write("Time :\nFrags : \n");
    out.write_out();
    EXPECT_EQ(out.flags(), stream_flags::none);
    ::_setmode(file.get(), _O_BINARY);
    ::_lseeki64(file.get(), 0, SEEK_SET);
    EXPECT_EQ(drain(file.get()), "Time :\r\nFrags : \r\n");
}

}  // namespace
