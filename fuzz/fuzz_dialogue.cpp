// The whole dialogue, run in-process on the fuzzer's bytes as its standard input, its
// output checked against the two values its entries read.
//
// This file gives the dialogue its console in place of standard_streams.cpp: the same two
// streams, made afresh for every input over temporary files, and an error report that is
// recorded instead of written to the fuzzer's own standard error.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/input_stream.h"
#include "console/number_entry.h"
#include "console/output_stream.h"
#include "console/platform/platform.h"
#include "console/standard_streams.h"
#include "dialogue/texts.h"
#include "scratch_file.h"

// The program's main, compiled under this name.
int run_dialogue();

namespace {

std::string reported;

// All that the dialogue asks, which it shows whether it ends with a rate or not.
const std::string questions =
    std::string{dialogue_texts::banner} + std::string{dialogue_texts::separator} +
    std::string{dialogue_texts::time_prompt} + std::string{dialogue_texts::frags_prompt};

void require(bool holds, const char* what, std::string_view shown) {
    if (!holds) {
        std::fprintf(stderr, "fuzz_dialogue: %s; the dialogue showed \"%.*s\"\n", what,
                     static_cast<int>(shown.size()), shown.data());
        std::abort();
    }
}

struct entries {
    bool time_given;
    std::int32_t time;
    bool frags_given;
    std::int32_t frags;
};

// The two entries read from `input` by the same rules as the dialogue: whether each
// assigned, and what.
entries read_entries(const scratch_file& input, const scratch_file& quiet) {
    input.rewind();
    console::output_stream tie{quiet.get()};
    console::input_stream stream{input.get(), tie};
    entries read{false, 0, false, 0};
    read.time_given = console::read_number_entry(stream, read.time);
    read.frags_given = console::read_number_entry(stream, read.frags);
    return read;
}

// The one cause a dialogue without a rate tells, or nullopt when it has a rate. A read error
// would come first, but a file in memory is always read.
std::optional<std::string_view> reason_for_no_rate(entries read) {
    if (!read.time_given) {
        return dialogue_texts::no_time;
    }
    if (read.time == 0) {
        return dialogue_texts::zero_time;
    }
    if (!read.frags_given) {
        return dialogue_texts::no_frags;
    }
    return std::nullopt;
}

// Frags per hour as the result line must show it: the per-minute rate truncated, then
// scaled to an hour, saturating at the ends of the 32-bit range.
std::string rate_text(entries read) {
    const long long rate = static_cast<long long>(read.frags) / read.time * 60;
    constexpr long long smallest = std::numeric_limits<std::int32_t>::min();
    constexpr long long largest = std::numeric_limits<std::int32_t>::max();
    const long long clamped = rate < smallest ? smallest : rate > largest ? largest : rate;
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%lld", clamped);
    return {text, static_cast<std::size_t>(length)};
}

}  // namespace

namespace console {

output_stream standard_output{-1};
input_stream standard_input{-1, standard_output};

void report_error(std::string_view message, int error) {
    reported.append(message);
    if (error != 0) {
        reported.append(": ").append(platform::error_text(error));
    }
    reported.push_back('\n');
}

}  // namespace console

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const scratch_file input;
    static const scratch_file output;
    static const scratch_file quiet;

    input.fill({reinterpret_cast<const char*>(data), size});
    output.fill({});
    reported.clear();
    std::destroy_at(&console::standard_input);
    std::destroy_at(&console::standard_output);
    std::construct_at(&console::standard_output, output.get());
    std::construct_at(&console::standard_input, input.get(), console::standard_output);

    const int status = run_dialogue();
    // What the program does once main has returned.
    console::standard_output.write_out();
    const std::string shown = output.contents();

    require(console::standard_output.flags() == console::stream_flags::none,
            "the output was refused", shown);
    require(shown.starts_with(questions), "the questions are not as they must be", shown);
    const entries read = read_entries(input, quiet);
    if (const std::optional<std::string_view> reason = reason_for_no_rate(read)) {
        require(status == 1, "a dialogue without a rate did not end with status 1", shown);
        require(shown == questions, "a dialogue without a rate showed more than the questions",
                shown);
        require(reported == std::string{*reason} + "\n",
                "a dialogue without a rate did not tell its one cause", shown);
        return 0;
    }
    require(status == 0, "a rate did not end with status 0", shown);
    require(reported.empty(), "a rate came with an error report", shown);
    require(shown.substr(questions.size()) ==
                std::string{dialogue_texts::result_prefix} + rate_text(read),
            "the result line does not show the rate of the values read", shown);
    return 0;
}
