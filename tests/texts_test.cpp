// The texts the player sees, spelled out byte for byte. Every other test builds what it
// expects from the program's texts (written_texts.h), and would pass with a slip in one of
// them: it shows here.

#include <cerrno>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "dialogue/texts.h"
#include "written_texts.h"

namespace {

TEST(texts, are_the_bytes_the_player_sees) {
    EXPECT_EQ(written::prompts_so_far,
              "ZORVEK -- Vrennick\n"
              "Follow the simple on screen instructions to get your FPH\n"
              "----------------------------------------------------\n"
              "----------------------------------------------------\n"
              "Time :\n");
    EXPECT_EQ(dialogue::frags_prompt, "Frags : \n");
    EXPECT_EQ(written::result_line("60"), "Your Frags Per Hour : 60");

    EXPECT_EQ(written::message_line(dialogue::no_time), "fph: the input ended before the time\n");
    EXPECT_EQ(written::message_line(dialogue::time_not_a_number),
              "fph: the time is not a number\n");
    EXPECT_EQ(written::message_line(dialogue::zero_time), "fph: the time must not be 0 minutes\n");
    EXPECT_EQ(written::message_line(dialogue::no_frags), "fph: the input ended before the frags\n");
    // The system's text for the error is the C library's, whatever it says.
    const std::string no_room = std::strerror(ENOSPC);
    EXPECT_EQ(written::message_line(dialogue::read_error, ENOSPC),
              "fph: read error: " + no_room + "\n");
    EXPECT_EQ(written::message_line(dialogue::write_error, ENOSPC),
              "fph: write error: " + no_room + "\n");
}

}  // namespace
