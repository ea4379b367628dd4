#include "fph_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

[[noreturn]] void give_up(const char* what) {
    std::perror(what);
    std::abort();
}

void place(posix_spawn_file_actions_t& actions, int fd, int target) {
    if (fd < 0) {
        posix_spawn_file_actions_addclose(&actions, target);
    } else {
        posix_spawn_file_actions_adddup2(&actions, fd, target);
    }
}

}  // namespace

pid_t start_process(std::vector<std::string> command, int input, int output, int error) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    place(actions, input, 0);
    place(actions, output, 1);
    place(actions, error, 2);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    std::vector<char*> argv;
    for (std::string& word : command) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), environ) != 0) {
        give_up("posix_spawn");
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

pid_t start_fph(int input, int output, int error, const std::vector<std::string>& arguments) {
    std::vector<std::string> command{FPH_EXECUTABLE};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return start_process(std::move(command), input, output, error);
}

run_end wait_for(pid_t child) {
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        give_up("wait4");
    }
    run_end end;
    end.peak_kib = usage.ru_maxrss;
    if (WIFEXITED(status)) {
        end.exit_status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        end.signal = WTERMSIG(status);
    }
    return end;
}

std::string read_to_end(int fd) {
    std::string text;
    char chunk[65536];
    for (;;) {
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count > 0) {
            text.append(chunk, static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            return text;
        }
    }
}

bool write_text(int fd, std::string_view text) {
    // fph may end without reading all of its input: the write is to fail, not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    while (!text.empty()) {
        const ssize_t count = ::write(fd, text.data(), text.size());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

dialogue_run run_fph(const std::function<void(int)>& feed,
                     const std::vector<std::string>& arguments) {
    int in[2];
    int out[2];
    int err[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
        give_up("pipe2");
    }
    unique_fd in_write{in[1]};
    const unique_fd out_read{out[0]};
    const unique_fd err_read{err[0]};
    const pid_t child = [&] {
        const unique_fd in_read{in[0]};
        const unique_fd out_write{out[1]};
        const unique_fd err_write{err[1]};
        return start_fph(in_read.get(), out_write.get(), err_write.get(), arguments);
    }();

    std::thread feeder{[&] {
        feed(in_write.get());
        in_write.reset();
    }};
    dialogue_run run;
    run.out = read_to_end(out_read.get());
    run.err = read_to_end(err_read.get());
    feeder.join();
    run.end = wait_for(child);
    return run;
}

dialogue_run run_fph(std::string_view input, const std::vector<std::string>& arguments) {
    return run_fph([input](int fd) { write_text(fd, input); }, arguments);
}
