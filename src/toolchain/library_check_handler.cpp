// libstdc++'s handler for its own failed checks, which its headers call when the checks are
// compiled in (_GLIBCXX_ASSERTIONS, which packagers' flags often add). libstdc++ exports the
// handler, and a definition in the program replaces it: with this one fph needs no more than
// the C library even then. Like libstdc++'s, it tells where the check failed,
// "FILE:LINE: FUNCTION: Assertion 'CONDITION' failed.", on standard error, then aborts; unlike
// it, it writes through the program's own output stream, with neither stdio nor the heap.

#include <cstdlib>  // first: the C++ library names itself in its headers

#if defined(__GLIBCXX__)

#include "console/output_stream.h"
#include "console/platform/platform.h"

// The library's headers declare the handler in namespace std under this reserved name, for
// the program to supply, with its parameters in their order. They declare it with GCC's
// spelling of noreturn, which the standard one may not follow.
// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp,cert-dcl58-cpp)
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
namespace std {

[[gnu::noreturn]] void __glibcxx_assert_fail(const char* file, int line, const char* function,
                                             const char* condition) noexcept {
    // The line reaches standard error in one write, or in several when it is longer than the
    // stream's buffer.
    console::output_stream told{console::platform::standard_error_descriptor};
    told.write(file);
    told.write(":");
    told.write_decimal(line);
    told.write(": ");
    told.write(function);
    told.write(": Assertion '");
    told.write(condition);
    told.write("' failed.\n");
    // A line that standard error refuses cannot be told anywhere else.
    told.write_out();
    std::abort();
}

}  // namespace std
// NOLINTEND(bugprone-easily-swappable-parameters)
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp,cert-dcl58-cpp)

#endif
