#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>

#include "console/platform/platform.h"
#include "console/platform/system_calls.h"

namespace console::platform {

std::ptrdiff_t read(descriptor source, char* into, std::size_t capacity) {
    const ssize_t count = ::read(source, into, capacity);
    return count < 0 ? -errno : count;
}

std::ptrdiff_t write(descriptor sink, const char* data, std::size_t size) {
    const ssize_t count = ::write(sink, data, size);
    return count < 0 ? -errno : count;
}

std::int64_t seek_relative(descriptor file, std::int64_t offset) {
    const off_t position = ::lseek(file, static_cast<off_t>(offset), SEEK_CUR);
    return position < 0 ? -errno : position;
}

namespace {

int wait_for(descriptor waited, short event) {
    pollfd ready{waited, event, 0};
    return ::poll(&ready, 1, -1) < 0 ? -errno : 0;
}

}  // namespace

int wait_until_readable(descriptor source) { return wait_for(source, POLLIN); }

int wait_until_writable(descriptor sink) { return wait_for(sink, POLLOUT); }

std::size_t read_limit(descriptor /*source*/) { return SIZE_MAX; }

// A Ctrl-Z is a character like any other.
const input_end standard_input_end = input_end::at_source_end;

namespace {

// Through sigaction where the system has it (FPH_HAS_SIGACTION): signal() comes down to the
// same call, and costs more on the way. The zeroed action has no flags and an empty mask. A
// system with only signal(), as WASI emulates it, uses that.
void ignore_signal(int signal_number) {
#if FPH_HAS_SIGACTION
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    static_cast<void>(::sigaction(signal_number, &ignore, nullptr));
#else
    static_cast<void>(std::signal(signal_number, SIG_IGN));
#endif
}

}  // namespace

// A write refused by a pipe with no reader (SIGPIPE) or by a file-size limit (SIGXFSZ) is then
// an error like any other, told as the program ends, not the silent end of the process.
void set_up_console() {
    ignore_signal(SIGPIPE);
    ignore_signal(SIGXFSZ);
}

}  // namespace console::platform
