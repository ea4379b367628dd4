// What a failed check of the C++ library's own ends in when its assertions are turned on
// (_GLIBCXX_ASSERTIONS, which packagers' flags often add): the library's headers call this
// handler, which the C++ run-time library defines. fph is linked as C, without that library,
// so it brings its own, which ends the process at once with abort(), as the library's does
// after its message.

#include <cstdlib>

// The library's headers declare the handler in namespace std under this reserved name, for
// the program to supply.
// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp,cert-dcl58-cpp)
namespace std {

[[noreturn]] void __glibcxx_assert_fail(const char* /*file*/, int /*line*/,
                                        const char* /*function*/,
                                        const char* /*condition*/) noexcept {
    std::abort();
}

}  // namespace std
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp,cert-dcl58-cpp)
