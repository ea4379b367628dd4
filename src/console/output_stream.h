#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/platform/platform.h"
#include "console/stream_flags.h"

namespace console {

// Text on its way to the console. What is written waits in the buffer and becomes visible
// only when it is written out: by a number entry on the tied input, when a full buffer meets
// another character, and by whoever wrote it, once done: the dialogue (dialogue.cpp) writes
// out all it showed before it tells a message or returns, and each message as it tells it.
// Nothing writes it out when the stream is destroyed. A line end writes nothing out.
class output_stream {
public:
    static constexpr std::size_t capacity = 512;

    constexpr explicit output_stream(platform::descriptor sink) : sink_{sink} {}
    output_stream(const output_stream&) = delete;
    output_stream& operator=(const output_stream&) = delete;

    void write(std::string_view text);
    // The decimal form: a '-' for negative values, then the digits, nothing else. A name of
    // its own, so that a character written by mistake cannot turn into its code.
    void write_decimal(std::int32_t value);
    // The system's text for its error number `error`, so that the dialogue can tell why the
    // system refused without knowing the platform.
    void write_error_text(int error);
    // Hands all pending text to the sink and empties the buffer.
    void write_out();

    // A refusal while writing sets `failed` and `bad`, a refusal while writing out only
    // `failed`. They stay set, and while one is set every write is skipped.
    [[nodiscard]] stream_flags flags() const { return flags_; }
    // The system's error number for the refusal that set the flags, 0 while none is set.
    [[nodiscard]] int error() const { return error_; }

private:
    bool hand_over();

    platform::descriptor sink_;
    stream_flags flags_ = stream_flags::none;
    int error_ = 0;
    // Only buffer_[0, pending_) is ever read, and everything there was written: the rest
    // needs no clearing.
    std::size_t pending_ = 0;
    char buffer_[capacity];
};

}  // namespace console
