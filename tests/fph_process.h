#pragma once

// Runs the built fph as a separate process, its standard descriptors set up by the test.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "descriptors.h"

// How a finished run ended.
struct run_end {
    int exit_status = -1;  // -1 when a signal ended it
    int signal = 0;
    long peak_kib = 0;
};

// Starts `command`, a path and its arguments, with `input`, `output` and `error` as its
// standard descriptors; -1 leaves that one closed. The child starts with SIGPIPE at its
// default, whatever this process does.
pid_t start_process(std::vector<std::string> command, int input, int output, int error);
pid_t start_fph(int input, int output, int error, const std::vector<std::string>& arguments = {});

run_end wait_for(pid_t child);

// Reads `fd` until its end.
std::string read_to_end(int fd);

// Writes all of `text` to `fd`; gives back false once the reader has gone.
bool write_text(int fd, std::string_view text);

// A run over pipes, with what it wrote to standard output and standard error.
struct dialogue_run {
    std::string out;
    std::string err;
    run_end end;
};
// `feed` writes the input to the descriptor it is given; the input ends when it returns.
dialogue_run run_fph(const std::function<void(int)>& feed,
                     const std::vector<std::string>& arguments = {});
dialogue_run run_fph(std::string_view input, const std::vector<std::string>& arguments = {});
