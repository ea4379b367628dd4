#pragma once

// Real descriptors for the stream tests: files with given contents, pipes that can be looked
// into without waiting, and the file position a program leaves behind.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include <unistd.h>

class unique_fd {
public:
    unique_fd() = default;
    explicit unique_fd(int fd) : fd_{fd} {}
    unique_fd(unique_fd&& other) noexcept : fd_{std::exchange(other.fd_, -1)} {}
    unique_fd& operator=(unique_fd&& other) noexcept {
        reset(std::exchange(other.fd_, -1));
        return *this;
    }
    ~unique_fd() { reset(); }

    [[nodiscard]] int get() const { return fd_; }
    void reset(int fd = -1) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

// A file holding `contents`, open for reading and writing at position 0.
unique_fd file_with(std::string_view contents);

struct pipe_ends {
    unique_fd read;
    unique_fd write;
};
// A pipe whose read end never waits, both ends closed on exec.
pipe_ends nonblocking_pipe();

// Reads what `fd` has without waiting: the rest of a file from its position, or what the
// read end of a non-blocking pipe holds right now.
std::string drain(int fd);

// A descriptor number that is certainly not open.
int closed_descriptor();
