// fph's dialogue as a C++ program on the standard streams would have it. Numbers are read
// with the base unset, as integer constants are written, as fph reads them.

#include <cstdint>
#include <iostream>

#include "dialogue/texts.h"

int main() {
    std::int32_t time = 0;
    std::int32_t frags = 0;
    std::cin.unsetf(std::ios_base::basefield);
    std::cout << dialogue::banner << dialogue::separator << dialogue::time_prompt;
    std::cin >> time;
    std::cout << dialogue::frags_prompt;
    std::cin >> frags;
    if (!std::cin || time == 0) {
        return 1;
    }
    std::cout << dialogue::result_prefix << frags / time * 60 << std::flush;
    return std::cout ? 0 : 1;
}
