#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "console/platform.h"
#include "console/platform_variant.h"
#include "console/system_calls.h"

namespace platform {

namespace {

// On older Windows a console read's buffer comes from a heap of 64 KB that the process's
// console calls share, so a request for a whole 64 KiB block can fail with "not enough
// memory". 4 KiB stays well inside it, and a typed line is short anyway.
constexpr std::size_t console_read_size = std::size_t{4} * 1024;

// The input that a Ctrl-Z has ended, and how many characters were read from the Ctrl-Z on:
// they are no input, but the file position is past them. None has ended while none is
// withheld, since the Ctrl-Z itself always is.
struct ended_input {
    descriptor source = standard_input_descriptor;
    std::size_t withheld = 0;
};
constinit ended_input ended;

bool has_ended(descriptor source) { return ended.withheld != 0 && ended.source == source; }

}  // namespace

std::size_t read_request(descriptor source, std::size_t capacity) {
    if (has_ended(source)) {
        return 0;
    }
    return ::_isatty(source) != 0 ? std::min(capacity, console_read_size) : capacity;
}

// Standard input is read as bytes, so the Ctrl-Z that ends it, as text mode ended it, is
// found here.
std::size_t input_in(descriptor source, const char* block, std::size_t count) {
    const void* const ctrl_z = std::memchr(block, '\x1a', count);
    if (ctrl_z == nullptr) {
        return count;
    }
    const auto input = static_cast<std::size_t>(static_cast<const char*>(ctrl_z) - block);
    ended = {source, count - input};
    return input;
}

// As the program ends, when `source` is read no more: its Ctrl-Z is forgotten with it, so that
// a descriptor of the same number opened later starts afresh.
void seek_back(descriptor source, std::size_t count) {
    if (has_ended(source)) {
        count += ended.withheld;
        ended = {};
    }
    if (count != 0) {
        // Only a disk file has a position to move back; a console or a pipe has none, the
        // move is refused, and there is nothing to undo.
        static_cast<void>(system_calls::seek_relative(source, -static_cast<std::int64_t>(count)));
    }
}

// Standard input is read as bytes, so that the characters read are the file's own, a count
// of them moves its position back exactly, and a final "\r" is not held back to see whether
// "\n" follows. Standard output stays in text mode, so every "\n" written reaches the
// console as "\r\n". Windows has no signal for a refused write: a write to a pipe with no
// reader fails like any other.
void set_up_console() { static_cast<void>(::_setmode(standard_input_descriptor, _O_BINARY)); }

}  // namespace platform
