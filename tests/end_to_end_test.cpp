// The built fph, run as a player or a script would run it, its bytes compared exactly.

#include <fcntl.h>
#include <poll.h>
#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "descriptors.h"
#include "fph_process.h"

namespace {

const std::string prompts_so_far =
    "ZORVEK -- Vrennick\n"
    "Follow the simple on screen instructions to get your FPH\n"
    "----------------------------------------------------\n"
    "----------------------------------------------------\n"
    "Time :\n";
const std::string every_prompt = prompts_so_far + "Frags : \n";
const std::string zero_time_message = "fph: the time must not be 0 minutes\n";

std::string result_line(std::string_view rate) {
    return every_prompt + "Your Frags Per Hour : " + std::string{rate};
}

struct dialogue_case {
    std::string_view input;
    std::string out;
    std::string err;
    int exit_status;

    friend std::ostream& operator<<(std::ostream& os, const dialogue_case& c) {
        return os << testing::PrintToString(std::string{c.input});
    }
};

class dialogue : public testing::TestWithParam<dialogue_case> {};

TEST_P(dialogue, writes_exactly_these_bytes_and_ends_so) {
    const dialogue_case& c = GetParam();
    const dialogue_run run = run_fph(c.input);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.end.exit_status, c.exit_status);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(with_a_rate, dialogue, testing::Values(
    dialogue_case{"20\n30\n", result_line("60"), "", 0},
    dialogue_case{"20 30\n", result_line("60"), "", 0},
    dialogue_case{"\n\n  20\n\n\t30\n", result_line("60"), "", 0},
    dialogue_case{"20\nabc\n", result_line("0"), "", 0},
    dialogue_case{"20\n45abc\n", result_line("120"), "", 0},
    dialogue_case{"020\n32\n", result_line("120"), "", 0},
    dialogue_case{"0x14\n0X1e\n", result_line("60"), "", 0},
    dialogue_case{"60\n59\n", result_line("0"), "", 0},
    dialogue_case{"20\n-30\n", result_line("-60"), "", 0},
    dialogue_case{"20\n", result_line("0"), "", 0},
    dialogue_case{"1\n35791395\n", result_line("2147483647"), "", 0},
    dialogue_case{"-1\n-2147483648\n", result_line("2147483647"), "", 0},
    dialogue_case{"1\n-99999999999\n", result_line("-2147483648"), "", 0}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(with_no_time, dialogue, testing::Values(
    dialogue_case{"0\n30\n", every_prompt, zero_time_message, 1},
    dialogue_case{"00\n30\n", every_prompt, zero_time_message, 1},
    dialogue_case{"08\n30\n", every_prompt, zero_time_message, 1},
    dialogue_case{"abc\n30\n", every_prompt, zero_time_message, 1},
    dialogue_case{"0x\n", every_prompt, zero_time_message, 1},
    dialogue_case{"", every_prompt, zero_time_message, 1}));
// clang-format on

TEST(dialogue_arguments, change_nothing) {
    const dialogue_run run = run_fph("20\n30\n", {"--help", "-v", "60"});
    EXPECT_EQ(run.out, result_line("60"));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.end.exit_status, 0);
}

// A record socket keeps each write call apart, so the reader sees every write fph made.
class dialogue_seen_write_by_write : public testing::Test {
protected:
    void SetUp() override {
        int ends[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends), 0);
        screen = unique_fd{ends[0]};
        const unique_fd fph_side{ends[1]};
        int keys[2];
        ASSERT_EQ(pipe2(keys, O_CLOEXEC), 0);
        keyboard = unique_fd{keys[1]};
        const unique_fd fph_keys{keys[0]};
        child = start_fph(fph_keys.get(), fph_side.get(), STDERR_FILENO);
    }

    // The next write fph made, or "(end)" once it has closed its side. Waits 30 s at the
    // most, so a fault shows as a failure, not a hung run.
    std::string next_write() {
        pollfd ready{screen.get(), POLLIN, 0};
        if (poll(&ready, 1, 30'000) != 1) {
            return "(nothing in 30 s)";
        }
        std::array<char, 4096> record{};
        const ssize_t count = ::read(screen.get(), record.data(), record.size());
        return count > 0 ? std::string(record.data(), static_cast<std::size_t>(count)) : "(end)";
    }

    void type(std::string_view keys) { ASSERT_TRUE(write_text(keyboard.get(), keys)); }

    // Ends the input, so that a run still waiting for a number ends too, and waits for it.
    run_end finish() {
        keyboard.reset();
        return wait_for(child);
    }

    unique_fd screen;
    unique_fd keyboard;
    pid_t child = -1;
};

TEST_F(dialogue_seen_write_by_write, each_prompt_comes_before_its_answer_in_three_writes) {
    EXPECT_EQ(next_write(), prompts_so_far);
    type("20\n");
    EXPECT_EQ(next_write(), "Frags : \n");
    type("30\n");
    EXPECT_EQ(next_write(), "Your Frags Per Hour : 60");
    EXPECT_EQ(next_write(), "(end)");
    EXPECT_EQ(finish().exit_status, 0);
}

TEST_F(dialogue_seen_write_by_write, both_numbers_on_one_line_wait_only_once) {
    EXPECT_EQ(next_write(), prompts_so_far);
    type("20 30\n");
    EXPECT_EQ(next_write(), "Frags : \n");
    EXPECT_EQ(next_write(), "Your Frags Per Hour : 60");
    EXPECT_EQ(next_write(), "(end)");
    EXPECT_EQ(finish().exit_status, 0);
}

TEST_F(dialogue_seen_write_by_write, an_empty_line_does_not_repeat_the_prompt) {
    EXPECT_EQ(next_write(), prompts_so_far);
    type("\n\n");
    type("20\n");
    EXPECT_EQ(next_write(), "Frags : \n");
    type("30\n");
    EXPECT_EQ(next_write(), "Your Frags Per Hour : 60");
    EXPECT_EQ(next_write(), "(end)");
    EXPECT_EQ(finish().exit_status, 0);
}

// fph over `input` in a file with `output` as its standard output (-1: closed), and what
// it told on standard error.
struct told_run {
    run_end end;
    std::string err;
};
told_run run_with_output(int output, std::string_view input) {
    const unique_fd in = file_with(input);
    pipe_ends err = nonblocking_pipe();
    const pid_t child = start_fph(in.get(), output, err.write.get());
    err.write.reset();
    const run_end end = wait_for(child);
    return {end, drain(err.read.get())};
}

// A standard output that refuses the dialogue: a full disk, a closed descriptor, or a pipe
// whose reader has gone.
unique_fd refusing_output(std::string_view kind) {
    if (kind == "full_disk") {
        return unique_fd{::open("/dev/full", O_WRONLY | O_CLOEXEC)};
    }
    if (kind == "pipe_with_no_reader") {
        pipe_ends pipe = nonblocking_pipe();
        return std::move(pipe.write);
    }
    return unique_fd{};
}

struct refusal_case {
    const char* kind;
    std::string err;

    friend std::ostream& operator<<(std::ostream& os, const refusal_case& c) {
        return os << c.kind;
    }
};

class refused_output : public testing::TestWithParam<refusal_case> {};

TEST_P(refused_output, is_told_on_standard_error_with_status_1_not_a_signal) {
    const unique_fd out = refusing_output(GetParam().kind);
    const told_run run = run_with_output(out.get(), "20\n30\n");
    EXPECT_EQ(run.end.signal, 0);
    EXPECT_EQ(run.end.exit_status, 1);
    EXPECT_EQ(run.err, GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(
    end_to_end, refused_output,
    testing::Values(refusal_case{"full_disk", "fph: write error: No space left on device\n"},
                    refusal_case{"closed", "fph: write error: Bad file descriptor\n"},
                    refusal_case{"pipe_with_no_reader", "fph: write error: Broken pipe\n"}),
    [](const auto& param_info) { return std::string{param_info.param.kind}; });

TEST(refused_output_with_no_time, tells_both) {
    const unique_fd out = refusing_output("full_disk");
    const told_run run = run_with_output(out.get(), "0\n30\n");
    EXPECT_EQ(run.end.exit_status, 1);
    EXPECT_EQ(run.err, zero_time_message + "fph: write error: No space left on device\n");
}

TEST(refused_input, a_closed_or_unreadable_input_is_told_with_status_1) {
    const struct {
        const char* input;  // a path to open for reading, or nullptr for a closed descriptor
        const char* error;
    } cases[] = {{nullptr, "Bad file descriptor"}, {"/", "Is a directory"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        unique_fd in;
        if (c.input != nullptr) {
            in = unique_fd{::open(c.input, O_RDONLY | O_CLOEXEC)};
        }
        pipe_ends out = nonblocking_pipe();
        pipe_ends err = nonblocking_pipe();
        const pid_t child = start_fph(in.get(), out.write.get(), err.write.get());
        out.write.reset();
        err.write.reset();
        EXPECT_EQ(wait_for(child).exit_status, 1);
        EXPECT_EQ(drain(out.read.get()), every_prompt);
        EXPECT_EQ(drain(err.read.get()), zero_time_message + "fph: read error: " + c.error + "\n");
    }
}

// Input left after the dialogue is left for whoever reads standard input next.
TEST(unread_input, is_left_in_a_file_for_the_next_reader) {
    const struct {
        std::string input;
        std::string left;
    } cases[] = {
        {"20\n30 and the rest\nmore\n", " and the rest\nmore\n"},
        {"20\n0xz rest", "0xz rest"},
        {"20\n123456789012345678\n", "678\n"},
        {std::string(100'000, ' ') + "20 30 tail", " tail"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        const unique_fd in = file_with(c.input);
        const unique_fd out{::open("/dev/null", O_WRONLY | O_CLOEXEC)};
        const pid_t child = start_fph(in.get(), out.get(), STDERR_FILENO);
        EXPECT_EQ(wait_for(child).exit_status, 0);
        EXPECT_EQ(drain(in.get()), c.left);
    }
}

TEST(unread_input, reaches_the_next_command_of_a_shell) {
    const unique_fd in = file_with("20\n30\nleft for cat\n");
    pipe_ends out = nonblocking_pipe();
    const std::string script = std::string{"{ '"} + FPH_EXECUTABLE + "'; cat; }";
    const pid_t shell =
        start_process({"/bin/sh", "-c", script}, in.get(), out.write.get(), STDERR_FILENO);
    out.write.reset();
    EXPECT_EQ(wait_for(shell).exit_status, 0);
    // The line end after 30 was not taken either.
    EXPECT_EQ(drain(out.read.get()), result_line("60") + "\nleft for cat\n");
}

TEST(long_input, a_gigabyte_of_blanks_before_the_numbers_keeps_memory_flat) {
    const dialogue_run small = run_fph("20 30\n");
    const dialogue_run large = run_fph([](int fd) {
        const std::string blanks(1 << 20, ' ');
        for (int i = 0; i < 1024; ++i) {
            if (!write_text(fd, blanks)) {
                return;
            }
        }
        write_text(fd, "20 30\n");
    });
    EXPECT_EQ(large.out, result_line("60"));
    EXPECT_EQ(large.end.exit_status, 0);
    EXPECT_LT(large.end.peak_kib, small.end.peak_kib + 1024)
        << "a run over 1 GiB of input peaked at " << large.end.peak_kib << " KiB, one over "
        << "6 bytes at " << small.end.peak_kib << " KiB";
}

}  // namespace
