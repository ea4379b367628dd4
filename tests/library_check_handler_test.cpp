// The program's handler for libstdc++'s failed checks: the one line it tells on standard
// error, "FILE:LINE: FUNCTION: Assertion 'CONDITION' failed.", and the abort after it.

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "console/output_stream.h"
#include "descriptors.h"
#include "descriptors_posix.h"
#include "fph_process.h"

namespace {

struct program_run {
    // Each write to standard error.
    std::vector<std::string> error_writes;
    run_end end;
};

// Runs the program that fails a check with `arguments`, with no core file left behind. Its
// standard error is a record socket, which keeps each write apart. A program that writes
// nothing for 30 s is ended.
program_run run_failing_check(const std::vector<std::string>& arguments) {
    std::vector<std::string> command = {"/bin/sh", "-c", "ulimit -c 0 && exec \"$0\" \"$@\"",
                                        LIBRARY_CHECK_HANDLER_PROGRAM};
    command.insert(command.end(), arguments.begin(), arguments.end());
    socket_ends ends = local_sockets(SOCK_SEQPACKET);
    if (ends.first.get() < 0) {
        give_up("socketpair");
    }
    const unique_fd errors = std::move(ends.first);
    unique_fd program_errors = std::move(ends.second);
    const process child = start_process(command, -1, -1, program_errors.get());
    program_errors.reset();

    program_run run;
    while (std::optional<std::string> write = read_record(errors.get())) {
        run.error_writes.push_back(*write);
        if (*write == no_record_in_30_s) {
            ::kill(static_cast<pid_t>(child), SIGKILL);
            break;
        }
    }
    run.end = wait_for(child);
    return run;
}

// `text` in pieces as long as the output stream's buffer, the last one shorter.
std::vector<std::string> in_buffer_lengths(const std::string& text) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size(); start += console::output_stream::capacity) {
        pieces.push_back(text.substr(start, console::output_stream::capacity));
    }
    return pieces;
}

TEST(library_check_handler, tells_where_the_check_failed_then_aborts) {
    const struct {
        const char* name;
        std::string file;
        std::string line;
        std::string function;
        std::string condition;
    } cases[] = {
        {"as a check in a header calls it", "/usr/include/c++/12/array", "61",
         "constexpr std::array<_Tp, _Nm>::value_type& std::array<_Tp, _Nm>::operator[]"
         "(size_type) [with _Tp = int; long unsigned int _Nm = 1]",
         "__n < this->size()"},
        // Longer than the buffer it is gathered in, twice over, with one of its parts across
        // each end of the buffer: it goes out a full buffer at a time. The file is appended
        // to, not added with +, which GCC 12 with link-time optimisation takes for a write
        // past the end of this table (-Wstringop-overflow).
        {"a line longer than the buffer", std::string(300, 'f').append(".h"), "-2147483648",
         std::string(600, 'F'), std::string(400, 'c')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const program_run run = run_failing_check({c.file, c.line, c.function, c.condition});
        const std::string told = c.file + ":" + c.line + ": " + c.function + ": Assertion '" +
                                 c.condition + "' failed.\n";
        EXPECT_EQ(run.error_writes, in_buffer_lengths(told));
        EXPECT_EQ(run.end.signal, SIGABRT);
    }
}

// Whether `told` is one line "FILE:LINE: FUNCTION: Assertion 'CONDITION' failed.\n", with
// some file, line, function and condition.
bool is_failed_check_line(std::string_view told) {
    constexpr std::string_view assertion = ": Assertion '";
    constexpr std::string_view end = "' failed.\n";
    const std::size_t file_end = told.find(':');
    const std::size_t line_end = told.find(": ", file_end + 1);
    const std::size_t function_end = told.find(assertion);
    if (told.find('\n') != told.size() - 1 || !told.ends_with(end) || file_end == 0 ||
        line_end == std::string_view::npos || function_end == std::string_view::npos ||
        function_end <= line_end + 2 ||
        told.size() <= function_end + assertion.size() + end.size()) {
        return false;
    }
    const std::string_view line = told.substr(file_end + 1, line_end - file_end - 1);
    return !line.empty() && line.find_first_not_of("0123456789") == std::string_view::npos;
}

// Whatever the library's headers name, one of their own checks reaches the handler.
TEST(library_check_handler, is_where_the_library_s_own_checks_end) {
    const program_run run = run_failing_check({});
    ASSERT_EQ(run.error_writes.size(), 1U);
    EXPECT_TRUE(is_failed_check_line(run.error_writes[0])) << run.error_writes[0];
    EXPECT_EQ(run.end.signal, SIGABRT);
}

}  // namespace
