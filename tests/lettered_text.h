#pragma once

#include <cstddef>
#include <string>

// `size` characters running through the alphabet again and again, so that a part lost,
// repeated or out of order shows in a comparison.
inline std::string lettered_text(std::size_t size) {
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        text += static_cast<char>('a' + i % 26);
    }
    return text;
}
