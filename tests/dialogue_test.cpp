// The dialogue as a function of its streams: what it shows, tells and returns, over files and
// pipes of the test's own, with either rule for where the input ends.

#include "dialogue/dialogue.h"

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "console/input_stream.h"
#include "console/output_stream.h"
#include "console/platform/platform.h"
#include "descriptors.h"
#include "dialogue/texts.h"

namespace {

using console::platform::input_end;

const std::string questions = std::string{dialogue::banner} + std::string{dialogue::separator} +
                              std::string{dialogue::time_prompt} +
                              std::string{dialogue::frags_prompt};

std::string told(std::string_view line) { return std::string{dialogue::message_prefix} += line; }

// Where the dialogue's output goes: a pipe the test reads, or a closed descriptor that
// refuses all of it.
enum class output_kind { shown, refused };

struct run_case {
    const char* name;
    std::string_view input;
    input_end end;
    output_kind output;
    std::string out;
    std::string err;
    int status;

    friend std::ostream& operator<<(std::ostream& os, const run_case& c) { return os << c.name; }
};

class dialogue_run : public testing::TestWithParam<run_case> {};

TEST_P(dialogue_run, shows_tells_and_returns_exactly_this) {
    const run_case& c = GetParam();
    const unique_fd input_file = file_with(c.input);
    pipe_ends shown = drainable_pipe();
    pipe_ends errors_shown = drainable_pipe();
    const int output_sink =
        c.output == output_kind::shown ? shown.write.get() : closed_descriptor();

    console::output_stream output{output_sink};
    console::output_stream errors{errors_shown.write.get()};
    // A block is too large for the stack of a test.
    const auto input = std::make_unique<console::input_stream>(input_file.get(), output, c.end);
    EXPECT_EQ(dialogue::run(*input, output, errors), c.status);
    EXPECT_EQ(drain(shown.read.get()), c.out);
    EXPECT_EQ(drain(errors_shown.read.get()), c.err);
}

constexpr input_end file_end = input_end::at_source_end;
constexpr input_end ctrl_z = input_end::at_first_ctrl_z;

// clang-format off
INSTANTIATE_TEST_SUITE_P(dialogue, dialogue_run, testing::Values(
    run_case{"a_rate", "20\n30\n", file_end, output_kind::shown,
             questions + "Your Frags Per Hour : 60", "", 0},
    run_case{"letters_for_the_frags", "20\nabc\n", file_end, output_kind::shown,
             questions + "Your Frags Per Hour : 0", "", 0},
    run_case{"no_time", " \n", file_end, output_kind::shown,
             questions, told("the input ended before the time\n"), 1},
    run_case{"a_time_that_is_not_a_number", "- 5\n30\n", file_end, output_kind::shown,
             questions, told("the time is not a number\n"), 1},
    run_case{"a_time_of_0", "0x0\n30\n", file_end, output_kind::shown,
             questions, told("the time must not be 0 minutes\n"), 1},
    run_case{"no_frags", "20\n", file_end, output_kind::shown,
             questions, told("the input ended before the frags\n"), 1},
    // A Ctrl-Z ends the input only where the rule says so; elsewhere the frags entry finds
    // no digits in it.
    run_case{"a_ctrl_z_before_the_time", "\x1a" "20\n30\n", ctrl_z, output_kind::shown,
             questions, told("the input ended before the time\n"), 1},
    run_case{"a_ctrl_z_before_the_frags", "20\n\x1a" "30\n", ctrl_z, output_kind::shown,
             questions, told("the input ended before the frags\n"), 1},
    run_case{"a_ctrl_z_after_the_frags", "20\n30\x1a", ctrl_z, output_kind::shown,
             questions + "Your Frags Per Hour : 60", "", 0},
    run_case{"a_ctrl_z_as_a_character", "20\n\x1a" "30\n", file_end, output_kind::shown,
             questions + "Your Frags Per Hour : 0", "", 0},
    // A refused output is told last, once, after any cause there is no rate.
    run_case{"a_refused_output", "20\n30\n", file_end, output_kind::refused,
             "", told("write error: Bad file descriptor\n"), 1},
    run_case{"a_refused_output_and_no_rate", "0\n30\n", file_end, output_kind::refused,
             "", told("the time must not be 0 minutes\n") +
                 told("write error: Bad file descriptor\n"), 1}));
// clang-format on

}  // namespace
