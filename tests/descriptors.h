#pragma once

// Real descriptors for the stream tests: files with given contents, pipes that can be looked
// into without waiting, and the file position a program leaves behind. On Windows these are
// the C runtime's descriptors, in binary mode unless a test sets another.

#include <string>
#include <string_view>
#include <utility>

// The bytes that a line end written to a descriptor in text mode arrives as: "\n", or "\r\n"
// on Windows.
extern const std::string_view text_mode_line_end;

// Ends the test program at once, naming the call that failed and the system's error: for
// set-up that a sound test machine never refuses, where no test could go on.
[[noreturn]] void give_up(const char* what);

void close_descriptor(int fd);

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
            close_descriptor(fd_);
        }
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

// A file holding `contents`, open for reading and writing at position 0.
unique_fd file_with(std::string_view contents);

// The null device, open for reading and writing: it takes every write, and a read finds the
// end of its input at once.
unique_fd null_device();

struct pipe_ends {
    unique_fd read;
    unique_fd write;
};
// A pipe whose ends a started program does not inherit unless they are handed to it.
pipe_ends make_pipe();
// Whether make_pipe() makes the system's own pipes, which refuse a write once their reader has
// gone. A system without pipes (WASI) has two descriptors of one file in their place.
extern const bool pipes_are_the_systems;
// Such a pipe whose read end drain() reads without ever waiting: on POSIX systems the read
// end is non-blocking, and on Windows drain() asks first how much the pipe holds.
pipe_ends drainable_pipe();

// Reads what `fd` has without waiting: the rest of a file from its position, or what the
// read end of a pipe from drainable_pipe() holds right now.
std::string drain(int fd);

// Reads `fd` until its end.
std::string read_to_end(int fd);

// Writes all of `text` to `fd`; returns false once the reader has gone, which ends no test
// program with a signal.
bool write_text(int fd, std::string_view text);

// A descriptor number that is certainly not open.
int closed_descriptor();
