#pragma once

#include <cstddef>
#include <cstdint>

#include "console/output_stream.h"
#include "console/platform/platform.h"
#include "console/stream_flags.h"

namespace console {

// The console's input: characters fetched from the source a block at a time, one of them
// looked at ahead, with room to put back what a number entry took. Its flags record
// trouble; they accumulate, and only putting a character back clears one (at_end). It also
// keeps all that it knows of its source: where it stands in what was read, and whether the
// input has ended for good, at a Ctrl-Z where that ends it, with how much was read past it.
class input_stream {
public:
    static constexpr int end_of_input = -1;

    // Characters that can always be put back, however the blocks fell: as many as a number
    // entry gives back at the most. Only an entry without digits gives back what it took,
    // which is then at most a sign and "0x".
    static constexpr std::size_t put_back_reserve = 3;
    // As much as a pipe holds, so one read empties it.
    static constexpr std::size_t block_size = std::size_t{64} * 1024;

    // `end` says whether a Ctrl-Z ends the input: platform::standard_input_end for the
    // console's own.
    input_stream(platform::descriptor source, output_stream& tie, platform::input_end end);
    input_stream(const input_stream&) = delete;
    input_stream& operator=(const input_stream&) = delete;

    [[nodiscard]] stream_flags flags() const { return flags_; }
    // Adds `flags` to those set; none is ever cleared but at_end, by put_back().
    void add_flags(stream_flags flags) { flags_ |= flags; }
    // The system's error number from a read that failed, 0 if none did. A failed read
    // sets `bad` and counts as the end of the input.
    [[nodiscard]] int error() const { return error_; }
    // The output written out before each number entry.
    [[nodiscard]] output_stream& tie() const { return tie_; }

    // The current character, as an unsigned char, without taking it; end_of_input when
    // the source has no more. Sets no flag but `bad`, on a failed read.
    int peek() {
        return position_ != end_ || refill() ? static_cast<unsigned char>(buffer_[position_])
                                             : end_of_input;
    }
    // Moves past the current character, which peek() has just shown.
    void take() { ++position_; }
    // Moves past blanks, tabs, line and form feeds, vertical tabs and carriage returns.
    // Returns false if the input ends first. Sets no flag but `bad`, on a failed read.
    bool skip_whitespace();
    // Makes `c` the current character again and clears at_end. Returns false, and
    // changes nothing, once the reserve is used up.
    bool put_back(char c);

    // At the end of the program: moves the source back over what was read but not taken,
    // the end of the input and what was read past it included, so that its next reader
    // starts where the entries stopped.
    void rewind_read_ahead() { platform::seek_back(source_, end_ - position_ + read_past_end_); }

private:
    bool refill();
    [[nodiscard]] std::size_t input_in_block(std::size_t count) const;

    platform::descriptor source_;
    output_stream& tie_;
    platform::input_end input_end_;
    stream_flags flags_ = stream_flags::none;
    int error_ = 0;
    // The characters read from a Ctrl-Z that ends the input on, the Ctrl-Z included: not
    // input, though the file position is past them. Once there are any, the input has ended
    // for good, and the source is read no more.
    std::size_t read_past_end_ = 0;
    // The unread characters are buffer_[position_, end_). Each block is read in after the
    // reserve, so characters put back before the block's start still have a place.
    std::size_t position_ = put_back_reserve;
    std::size_t end_ = put_back_reserve;
    // Only [position_, end_) is ever read, and everything there was read in or put back.
    char buffer_[put_back_reserve + block_size];
};

}  // namespace console
