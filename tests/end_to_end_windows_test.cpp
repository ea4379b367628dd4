// The built fph.exe on Windows, answered the way a console user types.

#include <io.h>
#include <windows.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "descriptors.h"
#include "end_to_end_dialogue.h"
#include "fph_process.h"
#include "shown_texts.h"

namespace {

// fph.exe with a pipe for its keyboard and one for its screen.
class dialogue_typed_at_the_console : public testing::Test {
protected:
    void SetUp() override {
        pipe_ends keys = make_pipe();
        pipe_ends shown = make_pipe();
        keyboard = std::move(keys.write);
        screen = std::move(shown.read);
        // Standard error goes to the screen too, as in a console.
        child = start_fph(keys.read.get(), shown.write.get(), shown.write.get());
    }
    void TearDown() override {
        keyboard.reset();
        if (child != 0) {
            wait_for(child);
        }
    }

    // The next `size` bytes fph shows, however its writes fell. Waits 30 s at the most, so
    // a fault shows as a failure, not a hung run.
    std::string next_shown(std::size_t size) {
        std::string text;
        const ULONGLONG deadline = GetTickCount64() + 30'000;
        while (text.size() < size) {
            const std::string more = drain(screen.get());
            if (more.empty()) {
                if (WaitForSingleObject(child_handle(), 0) != WAIT_TIMEOUT) {
                    return text + drain(screen.get()) + "(end)";
                }
                if (GetTickCount64() > deadline) {
                    return text + "(nothing more in 30 s)";
                }
                Sleep(10);
            }
            text += more;
        }
        return text;
    }

    // Gives it a moment to show anything it would show without waiting.
    bool waits_for_keys() {
        if (WaitForSingleObject(child_handle(), 200) != WAIT_TIMEOUT) {
            return false;
        }
        DWORD held = 0;
        PeekNamedPipe(reinterpret_cast<HANDLE>(_get_osfhandle(screen.get())), nullptr, 0, nullptr,
                      &held, nullptr);
        return held == 0;
    }

    void type(std::string_view keys) { ASSERT_TRUE(write_text(keyboard.get(), keys)); }

    // fph's exit status once it has ended with the keyboard still open, or -1 if it has not
    // ended within 30 s.
    int status_at_its_end() {
        if (WaitForSingleObject(child_handle(), 30'000) != WAIT_OBJECT_0) {
            return -1;
        }
        return wait_for(std::exchange(child, 0)).exit_status;
    }

    HANDLE child_handle() const { return reinterpret_cast<HANDLE>(child); }

    unique_fd keyboard;
    unique_fd screen;
    process child = 0;
};

// How a typed line ends: as a console ends it, or with a lone "\r", as some scripts and
// serial terminals do.
struct line_end {
    const char* name;
    std::string_view keys;

    friend std::ostream& operator<<(std::ostream& os, const line_end& end) {
        return os << end.name;
    }
};

class dialogue_typed_line_by_line : public dialogue_typed_at_the_console,
                                    public testing::WithParamInterface<line_end> {};

TEST_P(dialogue_typed_line_by_line, shows_each_prompt_before_it_waits_for_the_answer) {
    const std::string_view line_end = GetParam().keys;
    EXPECT_EQ(next_shown(shown::prompts_so_far.size()), shown::prompts_so_far);
    EXPECT_TRUE(waits_for_keys());
    type("20" + std::string{line_end});
    EXPECT_EQ(next_shown(shown::frags_prompt.size()), shown::frags_prompt);
    EXPECT_TRUE(waits_for_keys());
    type("30" + std::string{line_end});
    EXPECT_EQ(status_at_its_end(), 0);
    EXPECT_EQ(drain(screen.get()), shown::result_line("60"));
}

INSTANTIATE_TEST_SUITE_P(end_to_end, dialogue_typed_line_by_line,
                         testing::Values(line_end{"crlf", "\r\n"},
                                         line_end{"lone_carriage_return", "\r"}));

// The input then ends before the frags, and so the dialogue ends without a rate.
TEST_F(dialogue_typed_at_the_console, ctrl_z_ends_the_input_while_the_keyboard_stays_open) {
    EXPECT_EQ(next_shown(shown::prompts_so_far.size()), shown::prompts_so_far);
    type("20\r\n\x1a");
    EXPECT_EQ(status_at_its_end(), 1);
    EXPECT_EQ(drain(screen.get()), shown::frags_prompt + shown::no_frags_message);
}

// A Ctrl-Z ends the input: nothing after it is read, and an entry it comes before finds the
// input ended.
// clang-format off
INSTANTIATE_TEST_SUITE_P(windows_without_a_rate, whole_dialogue, testing::Values(
    dialogue_case{"\x1a" "20\n30\n", shown::every_prompt, shown::no_time_message, 1},
    dialogue_case{"20\n\x1a" "30\n", shown::every_prompt, shown::no_frags_message, 1}));
// clang-format on

}  // namespace
