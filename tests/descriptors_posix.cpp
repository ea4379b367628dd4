#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "descriptors.h"
#include "descriptors_posix.h"

const std::string_view text_mode_line_end = "\n";

void give_up(const char* what) {
    std::perror(what);
    std::abort();
}

void close_descriptor(int fd) { ::close(fd); }

unique_fd file_with(std::string_view contents) {
    std::FILE* file = std::tmpfile();
    if (file == nullptr) {
        give_up("tmpfile");
    }
    unique_fd fd{::fcntl(fileno(file), F_DUPFD_CLOEXEC, 3)};
    std::fclose(file);
    if (!write_text(fd.get(), contents)) {
        give_up("write");
    }
    ::lseek(fd.get(), 0, SEEK_SET);
    return fd;
}

unique_fd null_device() { return unique_fd{::open("/dev/null", O_RDWR | O_CLOEXEC)}; }

unique_fd full_device() { return unique_fd{::open("/dev/full", O_WRONLY | O_CLOEXEC)}; }

// Where the system has no SOCK_CLOEXEC, each end is marked on its own; the tests start their
// programs from one thread, so none is started in between.
socket_ends local_sockets(int type) {
    int ends[2];
#ifdef SOCK_CLOEXEC
    type |= SOCK_CLOEXEC;
#endif
    if (socketpair(AF_UNIX, type, 0, ends) != 0) {
        return {};
    }
    socket_ends made{unique_fd{ends[0]}, unique_fd{ends[1]}};
#ifndef SOCK_CLOEXEC
    if (::fcntl(ends[0], F_SETFD, FD_CLOEXEC) != 0 || ::fcntl(ends[1], F_SETFD, FD_CLOEXEC) != 0) {
        give_up("fcntl");
    }
#endif
    return made;
}

const std::string_view no_record_in_30_s = "(nothing in 30 s)";

std::optional<std::string> read_record(int socket) {
    pollfd ready{socket, POLLIN, 0};
    if (poll(&ready, 1, 30'000) != 1) {
        return std::string{no_record_in_30_s};
    }
    std::array<char, 4096> record{};
    const ssize_t count = ::read(socket, record.data(), record.size());
    if (count <= 0) {
        return std::nullopt;
    }
    return std::string(record.data(), static_cast<std::size_t>(count));
}

pipe_ends make_pipe() {
    int ends[2];
#if FPH_TEST_HAS_PIPE2
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        give_up("pipe2");
    }
#else
    // Each end is marked on its own; the tests make their pipes on one thread, so no program
    // is started in between.
    if (::pipe(ends) != 0 || ::fcntl(ends[0], F_SETFD, FD_CLOEXEC) != 0 ||
        ::fcntl(ends[1], F_SETFD, FD_CLOEXEC) != 0) {
        give_up("pipe");
    }
#endif
    return {unique_fd{ends[0]}, unique_fd{ends[1]}};
}

pipe_ends drainable_pipe() {
    pipe_ends pipe = make_pipe();
    ::fcntl(pipe.read.get(), F_SETFL, O_NONBLOCK);
    return pipe;
}

std::string drain(int fd) {
    std::string text;
    char chunk[65536];
    ssize_t count = 0;
    while ((count = ::read(fd, chunk, sizeof chunk)) > 0) {
        text.append(chunk, static_cast<std::size_t>(count));
    }
    return text;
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

namespace {

bool write_whole(int fd, std::string_view text) {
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

}  // namespace

// A write to a pipe whose reader has gone fails, and the system sends this thread a SIGPIPE
// too, which would end the test program. It is blocked for the write, and one that the write
// raised is taken before the thread's signals are as they were; the process's handling of
// SIGPIPE is left as it is.
bool write_text(int fd, std::string_view text) {
    sigset_t sigpipe;
    sigemptyset(&sigpipe);
    sigaddset(&sigpipe, SIGPIPE);
    sigset_t blocked_before;
    pthread_sigmask(SIG_BLOCK, &sigpipe, &blocked_before);
    sigset_t pending_before;
    sigpending(&pending_before);

    const bool written = write_whole(fd, text);
    sigset_t pending;
    sigpending(&pending);
    if (sigismember(&pending, SIGPIPE) == 1 && sigismember(&pending_before, SIGPIPE) == 0) {
        int taken = 0;
        sigwait(&sigpipe, &taken);
    }
    pthread_sigmask(SIG_SETMASK, &blocked_before, nullptr);
    return written;
}

int closed_descriptor() {
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(fd);
    return fd;
}
