// The built fph on a POSIX system: each write seen apart, refusing devices, unreadable input,
// input left for the next reader, and memory and processor time over a run.

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "descriptors.h"
#include "descriptors_posix.h"
#include "end_to_end_dialogue.h"
#include "fph_process.h"
#include "shown_texts.h"

namespace {

// A run that waits, however long, sleeps: it uses far less processor time than this.
constexpr double most_cpu_seconds_of_a_run = 0.25;

// How the keyboard reaches fph: a pipe as a shell makes it, or one that another program
// sharing it has left non-blocking, which answers "try again" while nothing is typed.
enum class keyboard_pipe { blocking, left_non_blocking };

std::ostream& operator<<(std::ostream& os, keyboard_pipe keyboard) {
    return os << (keyboard == keyboard_pipe::blocking ? "blocking_keyboard"
                                                      : "non_blocking_keyboard");
}

// Typed in place of keys: the keyboard is closed, which ends the input.
constexpr std::optional<std::string_view> keyboard_closed = std::nullopt;
// Seen in place of a write once fph has closed its side of the screen.
const std::string fph_closed = "(end)";

// What is typed at one point of a dialogue, and every write fph makes in answer before it
// waits again or ends.
struct turn {
    std::optional<std::string_view> typed;
    std::vector<std::string> writes;
    // Nothing is typed for a second first, so that fph waits for the keys that long.
    bool after_a_pause = false;
};

// A dialogue typed turn by turn, after fph has shown its first prompts.
struct typed_dialogue {
    const char* name;
    std::vector<turn> turns;
    std::string err;
    int exit_status;

    friend std::ostream& operator<<(std::ostream& os, const typed_dialogue& d) {
        return os << d.name;
    }
};

const typed_dialogue typed_dialogues[] = {
    {"each_prompt_comes_before_its_answer_in_three_writes",
     {{"20\n", {shown::frags_prompt}}, {"30\n", {shown::result_line("60"), fph_closed}}},
     "",
     0},
    {"both_numbers_on_one_line_wait_only_once",
     {{"20 30\n", {shown::frags_prompt, shown::result_line("60"), fph_closed}}},
     "",
     0},
    {"an_empty_line_does_not_repeat_the_prompt",
     {{"\n\n", {}},
      {"20\n", {shown::frags_prompt}},
      {"30\n", {shown::result_line("60"), fph_closed}}},
     "",
     0},
    // The time ends the input, so the frags entry finds it flagged: it reads nothing and
    // writes nothing out, and the frags prompt goes out only as the dialogue ends without a
    // rate.
    {"an_entry_on_ended_input_writes_nothing_out",
     {{"20", {}}, {keyboard_closed, {shown::frags_prompt, fph_closed}}},
     shown::no_frags_message,
     1},
    // A wait that tried again and again, instead of sleeping, would take the second's
    // processor time.
    {"a_wait_for_keys_sleeps",
     {{"20 30\n", {shown::frags_prompt, shown::result_line("60"), fph_closed}, true}},
     "",
     0},
};

// A record socket keeps each write call apart, so the reader sees every write fph made.
class dialogue_seen_write_by_write
    : public testing::TestWithParam<std::tuple<typed_dialogue, keyboard_pipe>> {
protected:
    void SetUp() override {
        socket_ends ends = local_sockets(SOCK_SEQPACKET);
        if (ends.first.get() < 0) {
            ASSERT_TRUE(errno == EPROTOTYPE || errno == EPROTONOSUPPORT || errno == EOPNOTSUPP)
                << std::strerror(errno);
            GTEST_SKIP() << "this system has no local sockets that keep each write apart "
                         << "(SOCK_SEQPACKET): " << std::strerror(errno);
        }
        screen = std::move(ends.first);
        const unique_fd fph_side = std::move(ends.second);
        pipe_ends keys = make_pipe();
        if (std::get<keyboard_pipe>(GetParam()) == keyboard_pipe::left_non_blocking) {
            // The flag belongs to the pipe itself, so fph's end has it too.
            ASSERT_EQ(::fcntl(keys.read.get(), F_SETFL, O_NONBLOCK), 0);
        }
        keyboard = std::move(keys.write);
        child = start_fph(keys.read.get(), fph_side.get(), errors.write.get());
        errors.write.reset();
    }

    // The next write fph made, or fph_closed once it has closed its side.
    std::string next_write() { return read_record(screen.get()).value_or(fph_closed); }

    void type(std::optional<std::string_view> keys) {
        if (keys == keyboard_closed) {
            keyboard.reset();
        } else {
            ASSERT_TRUE(write_text(keyboard.get(), *keys));
        }
    }

    // Ends the input, so that a run still waiting for a number ends too, and waits for it.
    run_end finish() {
        keyboard.reset();
        return wait_for(child);
    }

    unique_fd screen;
    unique_fd keyboard;
    pipe_ends errors = drainable_pipe();
    process child = -1;
};

TEST_P(dialogue_seen_write_by_write, shows_each_write_as_its_turn_comes) {
    const typed_dialogue& d = std::get<typed_dialogue>(GetParam());
    EXPECT_EQ(next_write(), shown::prompts_so_far);
    for (const turn& t : d.turns) {
        SCOPED_TRACE(testing::PrintToString(t.typed));
        if (t.after_a_pause) {
            ::sleep(1);
        }
        type(t.typed);
        for (const std::string& write : t.writes) {
            EXPECT_EQ(next_write(), write);
        }
    }
    const run_end end = finish();
    EXPECT_EQ(end.exit_status, d.exit_status);
    EXPECT_EQ(drain(errors.read.get()), d.err);
    EXPECT_LT(end.cpu_seconds, most_cpu_seconds_of_a_run);
}

INSTANTIATE_TEST_SUITE_P(end_to_end, dialogue_seen_write_by_write,
                         testing::Combine(testing::ValuesIn(typed_dialogues),
                                          testing::Values(keyboard_pipe::blocking,
                                                          keyboard_pipe::left_non_blocking)));

// Whatever the dialogue, a standard output that refuses every write is told last, after any
// cause there is no rate.
TEST_P(whole_dialogue, tells_a_full_disk_last_with_status_1) {
    const dialogue_case& c = GetParam();
    const unique_fd out = full_device();
    if (out.get() < 0) {
        GTEST_SKIP() << "this system has no /dev/full";
    }
    unique_fd kept_open;
    const fph_run run = run_fph({.input = input_of(c, run_input::file, kept_open),
                                 .output = run_output::descriptor(out.get())});
    EXPECT_EQ(run.end.exit_status, 1);
    EXPECT_EQ(run.err, c.err + shown::error_line(dialogue::write_error, ENOSPC));
}

TEST(refused_output_by_a_file_size_limit, is_told_with_status_1_not_a_signal) {
    const unique_fd out = file_with("");
    const fph_run run = run_fph({.input = run_input::file("20\n30\n"),
                                 .output = run_output::descriptor(out.get()),
                                 .shell_command = "ulimit -f 0 && exec \"$0\""});
    EXPECT_EQ(run.end.signal, 0);
    EXPECT_EQ(run.end.exit_status, 1);
    EXPECT_EQ(run.err, shown::error_line(dialogue::write_error, EFBIG));
}

// A standard output that another program left non-blocking, and full when fph starts: fph
// waits until it is drained, and nothing is lost.
TEST(full_non_blocking_output, receives_the_whole_dialogue_once_drained) {
    pipe_ends out = drainable_pipe();
    ASSERT_EQ(::fcntl(out.write.get(), F_SETFL, O_NONBLOCK), 0);
    std::string filling;
    const std::string chunk(4096, '#');
    ssize_t count = 0;
    while ((count = ::write(out.write.get(), chunk.data(), chunk.size())) > 0) {
        filling.append(chunk, 0, static_cast<std::size_t>(count));
    }
    ASSERT_EQ(errno, EAGAIN);

    const unique_fd in = file_with("20\n30\n");
    pipe_ends err = drainable_pipe();
    const process child = start_fph(in.get(), out.write.get(), err.write.get());
    out.write.reset();
    err.write.reset();
    // fph meets the full pipe and waits for it a second, which a wait that slept, rather than
    // tried again and again, spends with next to no processor time.
    ::sleep(1);
    // Waits 30 s at the most for each part, so that a fph waiting for the wrong thing shows as
    // a failure, not a hung run; closing the pipe then ends its wait.
    std::string on_screen;
    pollfd ready{out.read.get(), POLLIN, 0};
    while (poll(&ready, 1, 30'000) == 1) {
        const std::string part = drain(out.read.get());
        if (part.empty()) {
            break;  // fph has closed its side
        }
        on_screen += part;
    }
    out.read.reset();
    const run_end end = wait_for(child);
    EXPECT_EQ(end.exit_status, 0);
    EXPECT_EQ(drain(err.read.get()), "");
    EXPECT_EQ(on_screen, filling + shown::dialogue_with_rate("60"));
    EXPECT_LT(end.cpu_seconds, most_cpu_seconds_of_a_run);
}

unique_fd a_directory(std::string_view /*input*/) {
    return unique_fd{::open("/", O_RDONLY | O_CLOEXEC)};
}

// A socket that gives `sent`, then fails: its other end is closed with data it never read,
// which resets the connection once `sent` has been taken.
unique_fd connection_reset_after(std::string_view sent) {
    socket_ends ends = local_sockets(SOCK_STREAM);
    const unique_fd other_end = std::move(ends.first);
    unique_fd input = std::move(ends.second);
    if (!write_text(other_end.get(), sent) || !write_text(input.get(), "never read")) {
        return unique_fd{};
    }
    return input;
}

// Why this system cannot make a connection reset, or null where it can: Linux resets a local
// connection whose other end is closed with data it never read, and macOS ends it instead, as
// a file ends.
const char* no_connection_reset() {
    socket_ends probe = local_sockets(SOCK_STREAM);
    if (probe.first.get() < 0 || !write_text(probe.second.get(), "never read")) {
        give_up("socketpair");
    }
    probe.first.reset();
    char byte = 0;
    if (::read(probe.second.get(), &byte, 1) < 0 && errno == ECONNRESET) {
        return nullptr;
    }
    return "this system ends a local connection, rather than resetting it, when its other end "
           "is closed with data it never read";
}

// Whether the input fails at once or in the middle of the frags, the read error is the one
// cause told, and no rate is shown: the numbers read may have been cut short.
// clang-format off
INSTANTIATE_TEST_SUITE_P(posix_without_a_rate, whole_dialogue, testing::Values(
    dialogue_case{"", shown::every_prompt, shown::error_line(dialogue::read_error, EISDIR), 1,
                  {"a_directory", a_directory}},
    dialogue_case{"20\n30", shown::every_prompt,
                  shown::error_line(dialogue::read_error, ECONNRESET), 1,
                  {"a_connection_reset_after", connection_reset_after, no_connection_reset}}));
// clang-format on

// A Ctrl-Z is a character no entry takes: the frags read as 0, and nothing after it is read.
// clang-format off
INSTANTIATE_TEST_SUITE_P(posix_with_a_rate, whole_dialogue, testing::Values(
    dialogue_case{"20\n\x1a" "30\n", shown::dialogue_with_rate("0"), "", 0}));
// clang-format on

// Input left after the dialogue reaches whoever reads standard input next.
TEST(unread_input, reaches_the_next_command_of_a_shell) {
    const fph_run run = run_fph(
        {.input = run_input::file("20\n30\nleft for cat\n"), .shell_command = "{ \"$0\"; cat; }"});
    EXPECT_EQ(run.end.exit_status, 0);
    // The line end after 30 was not taken either.
    EXPECT_EQ(run.out, shown::dialogue_with_rate("60") + "\nleft for cat\n");
}

TEST(long_input, a_gigabyte_of_blanks_before_the_numbers_keeps_memory_flat) {
    const fph_run small = run_fph({.input = run_input::piped("20 30\n")});
    if (small.end.peak_kib < 0) {
        GTEST_SKIP() << "this system does not count peak memory in KiB";
    }
    const auto blanks_then_numbers = [](int fd) {
        const std::string blanks(1 << 20, ' ');
        for (int i = 0; i < 1024; ++i) {
            if (!write_text(fd, blanks)) {
                return;
            }
        }
        write_text(fd, "20 30\n");
    };
    const fph_run large = run_fph({.input = run_input::fed_by(blanks_then_numbers)});
    EXPECT_EQ(large.out, shown::dialogue_with_rate("60"));
    EXPECT_EQ(large.end.exit_status, 0);
    EXPECT_LT(large.end.peak_kib, small.end.peak_kib + 1024)
        << "a run over 1 GiB of input peaked at " << large.end.peak_kib << " KiB, one over "
        << "6 bytes at " << small.end.peak_kib << " KiB";
}

}  // namespace
