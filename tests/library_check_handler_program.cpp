// Ends in the program's handler for libstdc++'s failed checks, with the checks compiled in
// (_GLIBCXX_ASSERTIONS). Given FILE LINE FUNCTION CONDITION, it calls the handler with them,
// as a failed check does; given nothing, it makes one of the library's own checks fail.

#include <array>
#include <charconv>
#include <cstddef>
#include <cstring>

int main(int argc, char** argv) {
    if (argc == 5) {
        int line = 0;
        std::from_chars(argv[2], argv[2] + std::strlen(argv[2]), line);
        std::__glibcxx_assert_fail(argv[1], line, argv[3], argv[4]);
    }
    // argc is at least 1: one past the end, or further.
    const std::array<int, 1> one{};
    return one[static_cast<std::size_t>(argc)];
}
