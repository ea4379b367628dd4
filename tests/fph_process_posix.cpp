/*
 * Starts a child with posix_spawn and collects its end with wait4. The file actions set up the
 * child's three standard descriptors, and the attributes reset its signal state, so neither
 * changes this process. The id that start_process returns is what wait_for takes, once for each
 * child, since wait4 also removes the finished process.
 */
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "fph_process.h"

extern char** environ;

namespace {

void place(posix_spawn_file_actions_t& actions, int fd, int target) {
    if (fd < 0) {
        posix_spawn_file_actions_addclose(&actions, target);
    } else {
        posix_spawn_file_actions_adddup2(&actions, fd, target);
    }
}

double seconds(timeval time) {
    constexpr double microseconds_per_second = 1e6;
    return static_cast<double>(time.tv_sec) +
           static_cast<double>(time.tv_usec) / microseconds_per_second;
}

}  // namespace

process start_process(std::vector<std::string> command, int input, int output, int error) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    place(actions, input, 0);
    place(actions, output, 1);
    place(actions, error, 2);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    // An ignored signal stays ignored in a newly started program, so the child would otherwise
    // inherit that from this process.
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    sigset_t none;
    // The signal mask is inherited too; an empty one keeps a signal blocked here from being
    // blocked in the child.
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    // Without these flags, posix_spawn disregards both sets.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    std::vector<char*> argv;
    for (std::string& word : command) {
        // The pointers lead into the words of `command`, which must stay unchanged until the
        // spawn. The list ends with a null pointer, as the system requires.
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

run_end wait_for(process child) {
    int status = 0;
    rusage usage{};
    const auto id = static_cast<pid_t>(child);
    if (wait4(id, &status, 0, &usage) != id) {
        give_up("wait4");
    }
    run_end end;
#if FPH_TEST_PEAK_MEMORY_IN_KIB
    end.peak_kib = usage.ru_maxrss;
#else
    end.peak_kib = -1;
#endif
    end.cpu_seconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    // Just one of the two fields is set: an exit with 3 gives exit_status 3 and signal 0, a death
    // by SIGABRT gives exit_status -1 and signal SIGABRT.
    if (WIFEXITED(status)) {
        end.exit_status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        end.signal = WTERMSIG(status);
    }
    return end;
}
