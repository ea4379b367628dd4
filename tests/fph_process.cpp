/*
 * Turns a test's choice of input and output into descriptors, starts the child on them and gathers
 * what it wrote and how it ended. The factories only record the choice; run_setup opens the pipes
 * or the file, and run_fph owns them until the run is over. The order in run_fph matters: start,
 * close the child's ends, feed and read, join the feeder, then wait.
 */
#include "fph_process.h"

#include <thread>
#include <utility>

run_input run_input::piped(std::string_view text) {
    // The lambda keeps its own copy, since the feed runs later, on another thread, when the view's
    // characters may be gone.
    return fed_by([text = std::string{text}](int fd) { write_text(fd, text); });
}

run_input run_input::fed_by(std::function<void(int)> feed) {
    run_input input;
    input.kind_ = kind::pipe;
    input.feed_ = std::move(feed);
    return input;
}

run_input run_input::file(std::string_view text) {
    run_input input;
    input.kind_ = kind::file;
    input.text_ = text;
    return input;
}

run_input run_input::descriptor(int fd) {
    run_input input;
    input.fd_ = fd;
    return input;
}

run_output run_output::pipe() { return {}; }

run_output run_output::same_pipe_as_error() {
    run_output output;
    output.kind_ = kind::error_pipe;
    return output;
}

run_output run_output::descriptor(int fd) {
    run_output output;
    output.kind_ = kind::descriptor;
    output.fd_ = fd;
    return output;
}

// The descriptors of one run: the child's three, and the test's ends of the pipes among them.
struct run_setup {
    explicit run_setup(const run_options& options) {
        switch (options.input.kind_) {
        case run_input::kind::pipe:
            feed = options.input.feed_;
            input_pipe = make_pipe();
            input = input_pipe.read.get();
            break;
        case run_input::kind::file:
            input_file = file_with(options.input.text_);
            input = input_file.get();
            break;
        case run_input::kind::descriptor:
            input = options.input.fd_;
            break;
        }
        switch (options.output.kind_) {
        case run_output::kind::pipe:
            output_pipe = make_pipe();
            output = output_pipe.write.get();
            break;
        case run_output::kind::error_pipe:
            // The error pipe is already open here, because member initialisers run before the
            // constructor's body.
            output = error_pipe.write.get();
            break;
        case run_output::kind::descriptor:
            output = options.output.fd_;
            break;
        }
    }

    // Once the child has its copies: without ours, each pipe ends when the child is done.
    void close_the_childs_ends() {
        input_pipe.read.reset();
        output_pipe.write.reset();
        error_pipe.write.reset();
    }

    std::function<void(int)> feed;
    pipe_ends input_pipe;
    unique_fd input_file;
    pipe_ends output_pipe;
    pipe_ends error_pipe = make_pipe();
    int input = -1;
    int output = -1;
};

namespace {

process start(const run_options& options, const run_setup& setup) {
    std::vector<std::string> command;
    if (!options.shell_command.empty()) {
        // The shell takes the word after its command as "$0", here fph's path, and the arguments
        // that follow as "$1" onwards. They reach fph only if the command passes them on, as with
        // "$@".
        command = {"/bin/sh", "-c", options.shell_command};
    }
    command.emplace_back(FPH_EXECUTABLE);
    command.insert(command.end(), options.arguments.begin(), options.arguments.end());
    return start_process(std::move(command), setup.input, setup.output,
                         setup.error_pipe.write.get());
}

}  // namespace

fph_run run_fph(const run_options& options) {
    run_setup setup{options};
    const process child = start(options, setup);
    setup.close_the_childs_ends();

    std::thread feeder;
    // Feeding on a thread of its own lets the output be read meanwhile. With one thread, an input
    // larger than the pipe holds could leave the child stuck writing output and this process stuck
    // writing input.
    if (setup.feed) {
        feeder = std::thread{[&] {
            setup.feed(setup.input_pipe.write.get());
            // The child sees the end of its input only once this last write end is closed.
            setup.input_pipe.write.reset();
        }};
    }
    fph_run run;
    // Only a run with its own output pipe has a read end here; otherwise `out` stays empty.
    if (setup.output_pipe.read.get() >= 0) {
        run.out = read_to_end(setup.output_pipe.read.get());
    }
    run.err = read_to_end(setup.error_pipe.read.get());
    // The thread uses `setup` by reference, so it must finish before this function returns.
    if (feeder.joinable()) {
        feeder.join();
    }
    run.end = wait_for(child);
    return run;
}

process start_fph(int input, int output, int error) {
    return start_process({FPH_EXECUTABLE}, input, output, error);
}
