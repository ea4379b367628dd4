// libstdc++'s handler for its own failed checks, which its headers call when the checks are
// compiled in (_GLIBCXX_ASSERTIONS, which packagers' flags often add). libstdc++ exports the
// handler, and a definition in the program replaces it: with this one fph needs no more than
// the C library even then. Like libstdc++'s, it tells where the check failed,
// "FILE:LINE: FUNCTION: Assertion 'CONDITION' failed.", on standard error, then aborts; unlike
// it, it uses neither stdio nor the heap, like the rest of the program.

#include <cstdlib>  // first: the C++ library names itself in its headers

#if defined(__GLIBCXX__)

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

#include "console/platform/platform.h"

namespace {

// The diagnosis, gathered in a fixed buffer so that it reaches standard error in one write, or
// in several when it is longer than the buffer.
class diagnosis {
public:
    void append(std::string_view text) {
        while (!text.empty()) {
            if (length_ == buffer_.size()) {
                write_out();
            }
            const std::size_t count = std::min(text.size(), buffer_.size() - length_);
            std::char_traits<char>::copy(buffer_.data() + length_, text.data(), count);
            length_ += count;
            text.remove_prefix(count);
        }
    }

    void append(int number) {
        std::array<char, 16> digits{};  // an int's digits and sign
        const std::to_chars_result written =
            std::to_chars(digits.data(), digits.data() + digits.size(), number);
        append(std::string_view(digits.data(), written.ptr));
    }

    void write_out() {
        // A diagnosis that standard error refuses cannot be told anywhere else.
        static_cast<void>(console::platform::write_all(console::platform::standard_error_descriptor,
                                                       std::string_view(buffer_.data(), length_)));
        length_ = 0;
    }

private:
    // Room for a usual diagnosis, whose longest part, the function's name, is some hundred
    // characters.
    static constexpr std::size_t capacity = 512;

    // Left as it is until written: clearing it would cost a call to memset.
    std::array<char, capacity> buffer_;
    std::size_t length_ = 0;
};

}  // namespace

// The library's headers declare the handler in namespace std under this reserved name, for
// the program to supply, with its parameters in their order. They declare it with GCC's
// spelling of noreturn, which the standard one may not follow.
// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp,cert-dcl58-cpp)
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
namespace std {

[[gnu::noreturn]] void __glibcxx_assert_fail(const char* file, int line, const char* function,
                                             const char* condition) noexcept {
    diagnosis told;
    told.append(file);
    told.append(":");
    told.append(line);
    told.append(": ");
    told.append(function);
    told.append(": Assertion '");
    told.append(condition);
    told.append("' failed.\n");
    told.write_out();
    std::abort();
}

}  // namespace std
// NOLINTEND(bugprone-easily-swappable-parameters)
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp,cert-dcl58-cpp)

#endif
