#include "console/output_stream.h"

#include <cerrno>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/platform/platform.h"
#include "descriptors.h"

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
    std::string text;
    for (std::size_t i = 0; i < 2 * capacity + 100; ++i) {
        text += static_cast<char>('a' + i % 26);
    }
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

TEST(output_stream_refused, by_a_pipe_with_no_reader_is_an_error_not_a_signal) {
    platform::set_up_console();
    pipe_ends pipe = make_pipe();
    pipe.read.reset();
    output_stream out{pipe.write.get()};
    out.write("Frags : \n");
    out.write_out();
    EXPECT_EQ(out.flags(), stream_flags::failed);
    EXPECT_EQ(out.error(), EPIPE);
}

TEST(output_stream_refused, by_a_closed_descriptor) {
    output_stream out{closed_descriptor()};
    out.write("Frags : \n");
    out.write_out();
    EXPECT_EQ(out.flags(), stream_flags::failed);
    EXPECT_EQ(out.error(), EBADF);
}

}  // namespace
