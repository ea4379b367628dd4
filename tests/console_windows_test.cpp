// The streams over the C runtime's descriptors as fph.exe uses them: input read as bytes,
// output written in text mode.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "console/input_stream.h"
#include "console/number_entry.h"
#include "console/output_stream.h"
#include "console/platform/platform.h"
#include "console/platform/system_calls.h"
#include "console_input.h"
#include "descriptors.h"
#include "output_refusals.h"

namespace {

using console::entry_result;
using console::input_stream;
using console::read_number_entry;
using console::stream_flags;
namespace platform = console::platform;

TEST(input_read_as_bytes, ctrl_z_ends_the_input_and_is_rewound_with_the_rest) {
    console_input input{"\r\n20\x1a\r\n30\r\n", platform::standard_input_end};
    std::int32_t time = 0;
    EXPECT_EQ(read_number_entry(input.in(), time), entry_result::number);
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
    out.write("one\ntwo\n");
    out.write_out();
    EXPECT_EQ(out.flags(), stream_flags::none);
    ::_setmode(file.get(), _O_BINARY);
    ::_lseeki64(file.get(), 0, SEEK_SET);
    EXPECT_EQ(drain(file.get()), "one\r\ntwo\r\n");
}

// The write end of a named pipe whose server has let it go: the system then says the pipe
// has no process at its other end, as Wine says of a POSIX pipe whose reader has gone.
bool disconnected_named_pipe(unique_fd& sink) {
    const char* const name = "\\\\.\\pipe\\fph-test-disconnected";
    HANDLE server = CreateNamedPipeA(name, PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096,
                                     4096, 0, nullptr);
    HANDLE client = CreateFileA(name, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    DisconnectNamedPipe(server);
    CloseHandle(server);
    sink = unique_fd{::_open_osfhandle(reinterpret_cast<std::intptr_t>(client), _O_WRONLY)};
    return true;
}

INSTANTIATE_TEST_SUITE_P(windows, output_refused,
                         testing::Values(refusing_sink{"named_pipe_whose_server_has_gone",
                                                       disconnected_named_pipe, EPIPE}));

// The C runtime counts a console as a character device, as it does the null device, which
// stands in for a console here: a test under Wine has none.
TEST(console_reads, a_character_device_is_read_a_few_kib_at_a_time_and_a_pipe_whole) {
    const unique_fd device{::_open("NUL", _O_RDONLY | _O_BINARY)};
    const pipe_ends pipe = make_pipe();
    EXPECT_LE(platform::read_limit(device.get()), std::size_t{8} * 1024);
    EXPECT_GE(platform::read_limit(pipe.read.get()), input_stream::block_size)
        << "a pipe is asked for the whole block";
}

}  // namespace
