#include "console/output_stream.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/platform/platform.h"
#include "descriptors.h"
#include "dialogue/texts.h"
#include "lettered_text.h"
#include "output_refusals.h"

namespace {

using console::output_stream;
using console::stream_flags;

// The buffer's size as a number, not output_stream::capacity: 512 characters is the rule for
// when output becomes visible, so a buffer of another size must fail here.
constexpr std::size_t capacity = 512;

class output_stream_on_pipe : public testing::Test {
protected:
    pipe_ends pipe = drainable_pipe();
    output_stream out{pipe.write.get()};

    std::string visible() { return drain(pipe.read.get()); }
};

// One write, and what is visible right after it.
struct write_step {
    std::string text;
    std::string visible_after;
};

TEST_F(output_stream_on_pipe, a_full_buffer_goes_out_only_when_another_character_arrives) {
    const std::string almost_full(capacity - 1, 'a');
    const std::string most(500, 'b');
    const std::string more = "0123456789abcdefghij";
    const struct {
        const char* name;
        std::vector<write_step> steps;
        std::string pending_at_the_end;
    } cases[] = {
        {"a line end that fills the buffer writes nothing out",
         {{almost_full, ""}, {"\n", ""}, {"b", almost_full + "\n"}},
         "b"},
        {"a text that does not fit fills the buffer before it goes out",
         {{most, ""}, {more, most + more.substr(0, 12)}},
         more.substr(12)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const write_step& step : c.steps) {
            out.write(step.text);
            EXPECT_EQ(visible(), step.visible_after);
        }
        out.write_out();
        EXPECT_EQ(visible(), c.pending_at_the_end);
    }
}

TEST_F(output_stream_on_pipe, a_long_text_goes_out_one_full_buffer_at_a_time_in_order) {
    const std::string text = lettered_text(2 * capacity + 100);
    out.write(text);
    EXPECT_EQ(visible(), text.substr(0, 2 * capacity));
    out.write_out();
    EXPECT_EQ(visible(), text.substr(2 * capacity));
    EXPECT_EQ(out.flags(), stream_flags::none);
}

TEST_F(output_stream_on_pipe, writing_out_an_empty_buffer_writes_nothing) {
    out.write_out();
    out.write("");
    out.write_out();
    EXPECT_EQ(visible(), "");
}

TEST_F(output_stream_on_pipe, integers_have_a_minus_sign_and_digits_only) {
    const struct {
        std::int32_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {60, "60"},
        {-60, "-60"},
        {std::numeric_limits<std::int32_t>::max(), "2147483647"},
        {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
    };
    for (const auto& c : cases) {
        out.write_decimal(c.value);
        out.write_out();
        EXPECT_EQ(visible(), c.text);
    }
}

// A refusal while writing out sets `failed`, one while writing a full buffer `failed` and
// `bad`; either way the error is kept, and every later write is skipped.
TEST_F(output_stream_on_pipe, an_error_number_is_written_as_the_systems_text_for_it) {
    for (const int error : {ENOSPC, EPIPE, EIO}) {
        out.write_error_text(error);
        out.write_out();
        EXPECT_EQ(visible(), std::strerror(error));
    }
}

TEST_P(output_refused, sets_its_flags_keeps_its_error_and_skips_every_later_write) {
    // A pipe with no reader would end the process with a signal, as it would fph.
    console::platform::set_up_console();
    const struct {
        const char* moment;
        std::string text;
        stream_flags flags;
    } moments[] = {
        {"while writing out", std::string{dialogue::frags_prompt}, stream_flags::failed},
        {"while writing", std::string(capacity + 1, 'x'), stream_flags::failed | stream_flags::bad},
    };
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.moment);
        unique_fd sink;
        if (!GetParam().make(sink)) {
            GTEST_SKIP() << GetParam().name << " cannot be made on this system";
        }
        output_stream out{sink.get()};
        out.write(moment.text);
        out.write_out();
        EXPECT_EQ(out.flags(), moment.flags);
        EXPECT_EQ(out.error(), GetParam().error);

        // Not skipped, this would fill the buffer and be refused again, now with `bad`.
        out.write(std::string(capacity + 1, 'x'));
        out.write_out();
        EXPECT_EQ(out.flags(), moment.flags);
    }
}

INSTANTIATE_TEST_SUITE_P(output_stream, output_refused, testing::ValuesIn(refusing_sinks));

}  // namespace
