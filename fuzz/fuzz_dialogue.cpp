// The whole dialogue, run in-process on the fuzzer's bytes as its standard input, its
// output checked against the two values its entries read.
//
// The first byte chooses where the input ends: with its lowest bit set, at the first Ctrl-Z,
// as on Windows. The rest is the input. The dialogue runs over streams on temporary files,
// made afresh for each input, as main makes them over the standard descriptors.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "clamp_to_int32.h"
#include "console/input_stream.h"
#include "console/number_entry.h"
#include "console/output_stream.h"
#include "console/platform/platform.h"
#include "dialogue/dialogue.h"
#include "dialogue/texts.h"
#include "scratch_file.h"
#include "written_texts.h"

namespace {

using console::entry_result;
using console::platform::input_end;

using written::questions;

void require(bool holds, const char* what, std::string_view shown) {
    if (!holds) {
        std::fprintf(stderr, "fuzz_dialogue: %s; the dialogue showed \"%.*s\"\n", what,
                     static_cast<int>(shown.size()), shown.data());
        std::abort();
    }
}

struct entries {
    entry_result time_read;
    std::int32_t time;
    entry_result frags_read;
    std::int32_t frags;
};

// The two entries read from `input` by the same rules as the dialogue: what each did, and
// what it assigned.
entries read_entries(const scratch_file& input, input_end end, const scratch_file& quiet) {
    input.rewind();
    console::output_stream tie{quiet.get()};
    console::input_stream stream{input.get(), tie, end};
    entries read{entry_result::untouched, 0, entry_result::untouched, 0};
    read.time_read = console::read_number_entry(stream, read.time);
    read.frags_read = console::read_number_entry(stream, read.frags);
    return read;
}

// The one cause a dialogue without a rate tells, or nullopt when it has a rate. A read error
// would come first, but a file in memory is always read.
std::optional<std::string_view> reason_for_no_rate(entries read) {
    switch (read.time_read) {
    case entry_result::untouched:
        return dialogue::no_time;
    case entry_result::no_digits:
        return dialogue::time_not_a_number;
    case entry_result::number:
        break;
    }
    if (read.time == 0) {
        return dialogue::zero_time;
    }
    if (read.frags_read == entry_result::untouched) {
        return dialogue::no_frags;
    }
    return std::nullopt;
}

// Frags per hour as the result line must show it: the per-minute rate truncated, then
// scaled to an hour, saturating at the ends of the 32-bit range.
std::string rate_text(entries read) {
    return std::to_string(clamp_to_int32(static_cast<long long>(read.frags) / read.time * 60));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return -1;
    }
    static const scratch_file input;
    static const scratch_file output;
    static const scratch_file errors;
    static const scratch_file quiet;

    const input_end end =
        (data[0] & 1U) != 0 ? input_end::at_first_ctrl_z : input_end::at_source_end;
    input.fill({reinterpret_cast<const char*>(data + 1), size - 1});
    output.fill({});
    errors.fill({});

    int status = 0;
    {
        console::output_stream output_stream{output.get()};
        console::output_stream error_stream{errors.get()};
        console::input_stream input_stream{input.get(), output_stream, end};
        status = dialogue::run(input_stream, output_stream, error_stream);
        require(output_stream.flags() == console::stream_flags::none, "the output was refused",
                output.contents());
    }
    const std::string shown = output.contents();
    const std::string told = errors.contents();

    require(shown.starts_with(questions), "the questions are not as they must be", shown);
    const entries read = read_entries(input, end, quiet);
    if (const std::optional<std::string_view> reason = reason_for_no_rate(read)) {
        require(status == 1, "a dialogue without a rate did not end with status 1", shown);
        require(shown == questions, "a dialogue without a rate showed more than the questions",
                shown);
        require(told == written::message_line(*reason),
                "a dialogue without a rate did not tell its one cause", shown);
        return 0;
    }
    require(status == 0, "a rate did not end with status 0", shown);
    require(told.empty(), "a rate came with an error report", shown);
    require(shown.substr(questions.size()) == written::result_line(rate_text(read)),
            "the result line does not show the rate of the values read", shown);
    return 0;
}
