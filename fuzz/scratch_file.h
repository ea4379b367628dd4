#pragma once

// A temporary file that lives in memory, refilled for every input the fuzzer hands over, so
// that the streams read and write a real descriptor through the real system calls.

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

class scratch_file {
public:
    scratch_file() : fd_{memfd_create("fph-fuzz", MFD_CLOEXEC)} {
        if (fd_ < 0) {
            std::perror("memfd_create");
            std::abort();
        }
    }
    ~scratch_file() { ::close(fd_); }
    scratch_file(const scratch_file&) = delete;
    scratch_file& operator=(const scratch_file&) = delete;

    [[nodiscard]] int get() const { return fd_; }

    // Makes `contents` the whole file and moves the position to its start.
    void fill(std::string_view contents) const {
        check(::ftruncate(fd_, 0) == 0, "ftruncate");
        std::size_t done = 0;
        while (done < contents.size()) {
            const ssize_t count = ::pwrite(fd_, contents.data() + done, contents.size() - done,
                                           static_cast<off_t>(done));
            check(count > 0, "pwrite");
            done += static_cast<std::size_t>(count);
        }
        rewind();
    }

    void rewind() const { check(::lseek(fd_, 0, SEEK_SET) == 0, "lseek"); }

    // The file position, which a stream leaves where it stopped taking once it has rewound
    // what it read ahead.
    [[nodiscard]] std::size_t position() const {
        const off_t offset = ::lseek(fd_, 0, SEEK_CUR);
        check(offset >= 0, "lseek");
        return static_cast<std::size_t>(offset);
    }
    void move_to(std::size_t position) const {
        check(::lseek(fd_, static_cast<off_t>(position), SEEK_SET) >= 0, "lseek");
    }

    // The whole file, whatever the position.
    [[nodiscard]] std::string contents() const {
        std::string text;
        char block[4096];
        for (;;) {
            const ssize_t count =
                ::pread(fd_, block, sizeof block, static_cast<off_t>(text.size()));
            check(count >= 0, "pread");
            if (count == 0) {
                return text;
            }
            text.append(block, static_cast<std::size_t>(count));
        }
    }

private:
    static void check(bool ok, const char* call) {
        if (!ok) {
            std::perror(call);
            std::abort();
        }
    }

    int fd_;
};
