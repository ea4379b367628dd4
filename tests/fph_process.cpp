#include "fph_process.h"

#include <thread>
#include <utility>

process start_fph(int input, int output, int error, const std::vector<std::string>& arguments) {
    std::vector<std::string> command{FPH_EXECUTABLE};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return start_process(std::move(command), input, output, error);
}

dialogue_run run_fph(const std::function<void(int)>& feed,
                     const std::vector<std::string>& arguments) {
    pipe_ends in = make_pipe();
    pipe_ends out = make_pipe();
    pipe_ends err = make_pipe();
    const process child = start_fph(in.read.get(), out.write.get(), err.write.get(), arguments);
    in.read.reset();
    out.write.reset();
    err.write.reset();

    std::thread feeder{[&] {
        feed(in.write.get());
        in.write.reset();
    }};
    dialogue_run run;
    run.out = read_to_end(out.read.get());
    run.err = read_to_end(err.read.get());
    feeder.join();
    run.end = wait_for(child);
    return run;
}

dialogue_run run_fph(std::string_view input, const std::vector<std::string>& arguments) {
    return run_fph([input](int fd) { write_text(fd, input); }, arguments);
}

dialogue_run run_fph_on(int input) {
    pipe_ends out = nonblocking_pipe();
    pipe_ends err = nonblocking_pipe();
    const process child = start_fph(input, out.write.get(), err.write.get());
    out.write.reset();
    err.write.reset();
    dialogue_run run;
    run.end = wait_for(child);
    run.out = drain(out.read.get());
    run.err = drain(err.read.get());
    return run;
}

shown_run run_fph_on_one_pipe(std::string_view input) {
    const unique_fd in = file_with(input);
    pipe_ends screen = make_pipe();
    const process child = start_fph(in.get(), screen.write.get(), screen.write.get());
    screen.write.reset();
    shown_run run;
    run.shown = read_to_end(screen.read.get());
    run.end = wait_for(child);
    return run;
}

told_run run_with(int input, int output) {
    pipe_ends err = nonblocking_pipe();
    const process child = start_fph(input, output, err.write.get());
    err.write.reset();
    const run_end end = wait_for(child);
    return {end, drain(err.read.get())};
}

told_run run_with_output(int output, std::string_view input) {
    const unique_fd in = file_with(input);
    return run_with(in.get(), output);
}
