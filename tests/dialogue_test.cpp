// The dialogue as a function of its streams: what it shows, tells and returns, over files and
// pipes of the test's own, with either rule for where the input ends.

#include "dialogue/dialogue.h"

#include <cerrno>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "console/input_stream.h"
#include "console/output_stream.h"
#include "console/platform/platform.h"
#include "descriptors.h"
#include "dialogue/texts.h"
#include "written_texts.h"

namespace {

using console::platform::input_end;
using written::message_line;
using written::questions;
using written::result_line;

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
    console::input_stream input{input_file.get(), output, c.end};
    EXPECT_EQ(dialogue::run(input, output, errors), c.status);
    EXPECT_EQ(drain(shown.read.get()), c.out);
    EXPECT_EQ(drain(errors_shown.read.get()), c.err);
}

constexpr input_end file_end = input_end::at_source_end;
constexpr input_end ctrl_z = input_end::at_first_ctrl_z;

// clang-format off
INSTANTIATE_TEST_SUITE_P(dialogue, dialogue_run, testing::Values(
    run_case{"a_rate", "20\n30\n", file_end, output_kind::shown,
             questions + result_line("60"), "", 0},
    run_case{"letters_for_the_frags", "20\nabc\n", file_end, output_kind::shown,
             questions + result_line("0"), "", 0},
    run_case{"no_time", " \n", file_end, output_kind::shown,
             questions, message_line(dialogue::no_time), 1},
    run_case{"a_time_that_is_not_a_number", "- 5\n30\n", file_end, output_kind::shown,
             questions, message_line(dialogue::time_not_a_number), 1},
    run_case{"a_time_of_0", "0x0\n30\n", file_end, output_kind::shown,
             questions, message_line(dialogue::zero_time), 1},
    // Past the check of the time, this would divide 0 by 0.
    run_case{"a_time_of_0_and_0_frags", "0\n0\n", file_end, output_kind::shown,
             questions, message_line(dialogue::zero_time), 1},
    run_case{"no_frags", "20\n", file_end, output_kind::shown,
             questions, message_line(dialogue::no_frags), 1},
    // A Ctrl-Z ends the input only where the rule says so; elsewhere the frags entry finds
    // no digits in it.
    run_case{"a_ctrl_z_before_the_time", "\x1a" "20\n30\n", ctrl_z, output_kind::shown,
             questions, message_line(dialogue::no_time), 1},
    run_case{"a_ctrl_z_before_the_frags", "20\n\x1a" "30\n", ctrl_z, output_kind::shown,
             questions, message_line(dialogue::no_frags), 1},
    run_case{"a_ctrl_z_after_the_frags", "20\n30\x1a", ctrl_z, output_kind::shown,
             questions + result_line("60"), "", 0},
    run_case{"a_ctrl_z_as_a_character", "20\n\x1a" "30\n", file_end, output_kind::shown,
             questions + result_line("0"), "", 0},
    // A refused output is told last, once, after any cause there is no rate. The closed
    // descriptor refuses it as a bad one.
    run_case{"a_refused_output", "20\n30\n", file_end, output_kind::refused,
             "", message_line(dialogue::write_error, EBADF), 1},
    run_case{"a_refused_output_and_no_rate", "0\n30\n", file_end, output_kind::refused,
             "", message_line(dialogue::zero_time) +
                 message_line(dialogue::write_error, EBADF), 1}));
// clang-format on

}  // namespace
