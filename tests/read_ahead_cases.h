#pragma once

// Files of answers, and what each leaves for whoever reads the file after the two entries of
// a dialogue: the input stream's own tests read the entries and move the file back, and the
// end-to-end tests run fph over the file.

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "console/input_stream.h"
#include "console/platform/platform.h"
#include "dialogue/texts.h"

// The cases that cross blocks are placed by the input stream's own block.
inline constexpr std::size_t input_block_size = console::input_stream::block_size;

struct read_ahead_case {
    const char* name;
    std::string input;
    std::string left_for_the_next_reader;
    // Why the dialogue over it has no rate, or empty when it has one.
    std::string_view no_rate_cause = {};

    // Printed as its name, which CTest puts in the test's: the input can be a block long.
    friend std::ostream& operator<<(std::ostream& os, const read_ahead_case& c) {
        return os << c.name;
    }
};

// A Ctrl-Z, which ends the input where the platform's rule says so and elsewhere is a
// character no entry takes, is left in the file with all that follows it either way.
inline const read_ahead_case read_ahead_cases[] = {
    {"the_rest_of_the_frags_line", "20\n30 rest\nmore\n", " rest\nmore\n"},
    {"the_rest_after_typed_line_ends", "20\r\n30\r\nmore\r\n", "\r\nmore\r\n"},
    {"all_that_an_entry_without_digits_took", "20\n0xg rest", "0xg rest"},
    {"the_rest_of_a_number_past_fifteen_characters", "20 123456789012345678\n", "678\n"},
    {"from_the_second_block", std::string(input_block_size + 5, ' ') + "20 30 tail", " tail"},
    {"an_entry_without_digits_across_blocks", std::string(input_block_size - 1, ' ') + "0xg", "0xg",
     dialogue::time_not_a_number},
    {"nothing_at_the_end_of_the_file", "20 30", ""},
    {"a_ctrl_z_after_the_frags_and_the_rest", "20\r\n30\x1a rest\r\n", "\x1a rest\r\n"},
    {"a_ctrl_z_before_the_frags_and_the_rest", "20\r\n\x1a\r\n30\r\n", "\x1a\r\n30\r\n",
     console::platform::standard_input_end == console::platform::input_end::at_first_ctrl_z
         ? dialogue::no_frags
         : std::string_view{}},
    {"a_ctrl_z_in_the_second_block", std::string(input_block_size - 3, ' ') + "20 30\x1a tail",
     "\x1a tail"},
    {"a_ctrl_z_read_ahead_in_the_second_block",
     std::string(input_block_size + 100, ' ') + "20 30 \x1a tail", " \x1a tail"},
};
