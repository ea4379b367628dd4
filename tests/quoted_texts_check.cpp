// Checks the documents that a player reads against the program's texts (texts.h), so that a
// text changed there cannot stay behind in a document, and names each document as it stands in
// the source tree. Each argument is NAME=PATH: the document NAME, read from PATH. Those after
// --parts are parts of a document, which together with another quote the texts.
//
// - A whole document quotes every prompt and message, and every message it quotes, a line's
//   "fph: " and the words after it, is one of the program's.
// - A document that tells a message in a sentence of its own tells it in the program's words:
//   each such sentence is a row of told_in_sentences.
//
// Exits with status 1, naming each fault, if there is any.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// A sentence of a document that tells a message's cause in its own words: the words around
// the cause, which stands between them as texts.h has it.
struct told_in_sentence {
    std::string_view document;
    std::string_view before;
    std::string_view cause;
    std::string_view after;
};
constexpr told_in_sentence told_in_sentences[] = {
    {"packaging/players-readme.txt", "so fph answers that ", dialogue::zero_time,
     ", and 020 reads as 16."},
    {"platforms/static-linux/README.in", "fph then tells that ", dialogue::no_time,
     " or before the frags."},
    {"platforms/wasi/README.in", "fph then tells that ", dialogue::no_time,
     " or before the frags."},
    {"platforms/wasi/README.in", "so fph tells that ", dialogue::no_time, ", and a closed output"},
    {"platforms/windows/README.in", "fph then tells that ", dialogue::no_time,
     " or before the frags."},
};

struct document {
    std::string name;
    std::string text;
    bool whole;
};

// The text with each run of blanks and line ends made one space, as a sentence that a line
// end may break anywhere is compared.
std::string one_line(std::string_view text) {
    std::string line;
    bool in_blanks = false;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (blank && !in_blanks) {
            line += ' ';
        } else if (!blank) {
            line += c;
        }
        in_blanks = blank;
    }
    return line;
}

// Each message that a text quotes: from each "fph: " to the end of its line, or to the first
// backquote, quotation mark or two blanks that end it there.
std::vector<std::string_view> quoted_messages(std::string_view text) {
    std::vector<std::string_view> quotes;
    for (auto at = text.find(dialogue::message_prefix); at != std::string_view::npos;
         at = text.find(dialogue::message_prefix, at + 1)) {
        std::string_view quote = text.substr(at);
        quote = quote.substr(0, quote.find_first_of("\r\n`\""));
        quote = quote.substr(0, quote.find("  "));
        quotes.push_back(quote);
    }
    return quotes;
}

bool is_a_message(std::string_view quote) {
    for (const std::string_view cause : {dialogue::no_time, dialogue::time_not_a_number,
                                         dialogue::zero_time, dialogue::no_frags}) {
        if (quote == message(cause)) {
            return true;
        }
    }
    for (const std::string_view cause : {dialogue::read_error, dialogue::write_error}) {
        const std::string with_detail = message_with_detail(cause);
        if (quote.starts_with(with_detail) && quote.size() > with_detail.size()) {
            return true;
        }
    }
    return false;
}

// Reads the documents named by the arguments; false, telling why, if one cannot be read.
bool read_documents(std::span<char*> arguments, std::vector<document>& documents) {
    bool whole = true;
    for (const std::string_view argument : arguments) {
        if (argument == "--parts") {
            whole = false;
            continue;
        }
        const auto equals = argument.find('=');
        if (equals == std::string_view::npos) {
            std::fprintf(stderr, "%.*s is not NAME=PATH\n", static_cast<int>(argument.size()),
                         argument.data());
            return false;
        }
        const std::string path{argument.substr(equals + 1)};
        std::ifstream file{path, std::ios::binary};
        if (!file) {
            std::fprintf(stderr, "%s cannot be read\n", path.c_str());
            return false;
        }
        documents.push_back({std::string{argument.substr(0, equals)},
                             {std::istreambuf_iterator<char>{file}, {}},
                             whole});
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<document> documents;
    if (!read_documents(std::span{argv, static_cast<std::size_t>(argc)}.subspan(1), documents)) {
        return 1;
    }
    // Named wrongly, the test would otherwise pass without checking anything.
    if (documents.empty()) {
        std::fprintf(stderr, "no documents to check\n");
        return 1;
    }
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
    int status = 0;
    for (const document& checked : documents) {
        if (!checked.whole) {
            continue;
        }
        for (const std::string& text : quoted) {
            if (checked.text.find(text) == std::string::npos) {
                std::printf("%s does not quote \"%s\"\n", checked.name.c_str(), text.c_str());
                status = 1;
            }
        }
        for (const std::string_view quote : quoted_messages(checked.text)) {
            if (!is_a_message(quote)) {
                std::printf("%s quotes \"%.*s\", which is no message of the program\n",
                            checked.name.c_str(), static_cast<int>(quote.size()), quote.data());
                status = 1;
            }
        }
    }
    for (const told_in_sentence& sentence : told_in_sentences) {
        const std::string words = std::string{sentence.before} + std::string{sentence.cause} +
                                  std::string{sentence.after};
        bool found = false;
        bool document_given = false;
        for (const document& checked : documents) {
            if (checked.name == sentence.document) {
                document_given = true;
                found = found || one_line(checked.text).find(words) != std::string::npos;
            }
        }
        if (!document_given) {
            std::printf("%.*s, which tells a message in a sentence, is not among the documents\n",
                        static_cast<int>(sentence.document.size()), sentence.document.data());
            status = 1;
        } else if (!found) {
            std::printf("%.*s does not tell \"%s\"\n", static_cast<int>(sentence.document.size()),
                        sentence.document.data(), words.c_str());
            status = 1;
        }
    }
    return status;
}
