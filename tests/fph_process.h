#pragma once

// Runs the built fph as a separate process, its standard descriptors set up by the test.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "descriptors.h"

#ifdef _WIN32
using process = void*;  // the process's handle
#else
#include <sys/types.h>
using process = pid_t;
#endif

// How a finished run ended.
struct run_end {
    int exit_status = -1;  // -1 when a signal ended it
    int signal = 0;
    long peak_kib = 0;  // measured on POSIX systems only
};

// Starts `command`, a path and its arguments, with `input`, `output` and `error` as its
// standard descriptors; -1 leaves that one closed. On POSIX systems the child starts with
// SIGPIPE and SIGXFSZ at their defaults, whatever this process does.
process start_process(std::vector<std::string> command, int input, int output, int error);
process start_fph(int input, int output, int error, const std::vector<std::string>& arguments = {});

run_end wait_for(process child);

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

// A run with `input` as standard input (-1: closed). Its output is read once it has ended,
// so it must fit in the pipes, as a dialogue's does.
dialogue_run run_fph_on(int input);

// A run over `input` in a file, as a terminal shows it: standard output and standard error
// are one pipe, so what it wrote to each is in the order it was written.
struct shown_run {
    std::string shown;
    run_end end;
};
shown_run run_fph_on_one_pipe(std::string_view input);

// A run with `input` and `output` as standard input and output (-1: closed), and what it
// told on standard error.
struct told_run {
    run_end end;
    std::string err;
};
told_run run_with(int input, int output);
// The same over `input` in a file.
told_run run_with_output(int output, std::string_view input);
