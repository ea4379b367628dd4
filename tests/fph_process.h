#pragma once

// Runs the built fph as a separate process, its standard descriptors set up by the test.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "descriptors.h"

// A started process as the system names it: its id on POSIX systems, its handle on Windows.
using process = std::intptr_t;

// How a finished process ended.
struct run_end {
    int exit_status = -1;  // -1 when a signal ended it
    int signal = 0;
    // Measured on POSIX systems only: the peak of its resident memory, -1 where the system
    // does not count it in KiB, and the processor time it used, user and system together.
    long peak_kib = 0;
    double cpu_seconds = 0;
};

// Where a run's standard input comes from.
class run_input {
public:
    // `text` through a pipe, which ends once all of it is written.
    static run_input piped(std::string_view text);
    // Through a pipe, what `feed` writes to the descriptor it is given; the input ends when it
    // returns.
    static run_input fed_by(std::function<void(int)> feed);
    // A file that holds `text`, read from its start.
    static run_input file(std::string_view text);
    // A descriptor of the test's own, which stays open and stays the test's; -1 for a closed
    // standard input.
    static run_input descriptor(int fd);

private:
    friend struct run_setup;
    enum class kind { pipe, file, descriptor };
    kind kind_ = kind::descriptor;
    std::string text_;
    std::function<void(int)> feed_;
    int fd_ = -1;
};

// Where a run's standard output goes. Standard error always goes to a pipe of the run's own.
class run_output {
public:
    // A pipe of the run's own: the result's `out` holds what fph wrote to it.
    static run_output pipe();
    // The pipe standard error goes to, as a terminal shows both: the result's `err` holds what
    // fph wrote to either, in the order it wrote it.
    static run_output same_pipe_as_error();
    // A descriptor of the test's own, which stays open and stays the test's; -1 for a closed
    // standard output.
    static run_output descriptor(int fd);

private:
    friend struct run_setup;
    enum class kind { pipe, error_pipe, descriptor };
    kind kind_ = kind::pipe;
    int fd_ = -1;
};

struct run_options {
    run_input input;
    run_output output = run_output::pipe();
    std::vector<std::string> arguments = {};
    // On POSIX systems, a shell command for /bin/sh to run fph in, naming it as "$0", such as
    // `ulimit -f 0 && exec "$0"`; empty to start fph itself.
    std::string shell_command = {};
};

// What a finished run wrote to each stream, and how it ended.
struct fph_run {
    std::string out;
    std::string err;
    run_end end;
};

// Runs fph to its end. What it writes to its pipes is read as it comes, and its standard
// input is fed at the same time.
fph_run run_fph(const run_options& options);

// For tests that watch fph while it runs: starts it with `input`, `output` and `error` as its
// standard descriptors, -1 leaving that one closed, and waits for it.
process start_fph(int input, int output, int error);
run_end wait_for(process child);

// What run_fph and start_fph start with: `command`, a path and its arguments. On POSIX systems
// the child starts with SIGPIPE and SIGXFSZ at their defaults, whatever this process does.
process start_process(std::vector<std::string> command, int input, int output, int error);
