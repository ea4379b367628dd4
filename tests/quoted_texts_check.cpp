// Checks that each document named on the command line quotes every prompt and message of the
// dialogue as the program's texts (texts.h) have them, so that a text changed there cannot
// stay behind in a document. Names each text that a document lacks; exits with status 1 if
// any does.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "dialogue/texts.h"

namespace {

// A prompt as a document quotes it: without its line end.
std::string prompt(std::string_view text) {
    if (text.ends_with('\n')) {
        text.remove_suffix(1);
    }
    return std::string{text};
}

// A message as a document quotes it: without its line end, and where the system's text for
// an error follows, up to that text.
std::string message(std::string_view cause) {
    return std::string{dialogue::message_prefix} + std::string{cause};
}
std::string message_with_detail(std::string_view cause) {
    return message(cause) + std::string{dialogue::detail_separator};
}

std::string contents_of(const char* path) {
    std::ifstream file{path, std::ios::binary};
    if (!file) {
        std::fprintf(stderr, "%s cannot be read\n", path);
        return {};
    }
    return {std::istreambuf_iterator<char>{file}, std::istreambuf_iterator<char>{}};
}

}  // namespace

int main(int argc, char** argv) {
    const std::string quoted[] = {
        prompt(dialogue::time_prompt),
        prompt(dialogue::frags_prompt),
        std::string{dialogue::result_prefix},
        message_with_detail(dialogue::read_error),
        message(dialogue::no_time),
        message(dialogue::time_not_a_number),
        message(dialogue::zero_time),
        message(dialogue::no_frags),
        message_with_detail(dialogue::write_error),
    };
    // Named wrongly, the test would otherwise pass without checking anything.
    if (argc < 2) {
        std::fprintf(stderr, "no documents to check\n");
        return 1;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string document = contents_of(argv[i]);
        for (const std::string& text : quoted) {
            if (document.find(text) == std::string::npos) {
                std::printf("%s does not quote \"%s\"\n", argv[i], text.c_str());
                status = 1;
            }
        }
    }
    return status;
}
