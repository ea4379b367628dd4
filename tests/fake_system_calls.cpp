/*
 * Stands in for the platform layer's system calls by answering from one shared `script` and
 * logging what was asked. Reads, writes and waits each take the next answer from the front of
 * their own queue, so a test must fill the queues in the order the calls will come. Descriptors
 * are ignored, so nothing here touches a real stream.
 */
#include "fake_system_calls.h"

#include <algorithm>
#include <cstring>

#include "console/platform/system_calls.h"

namespace console::platform {

using fake_system_calls::script;

namespace {

int next_wait(const char* call) {
    script.calls.emplace_back(call);
    auto& waits = script.waits;
    if (waits.empty()) {
        return 0;
    }
    const int answer = waits.front();
    waits.pop_front();
    return answer;
}

}  // namespace

std::ptrdiff_t read(descriptor /*source*/, char* into, std::size_t capacity) {
    script.calls.emplace_back("read");
    script.read_requests.push_back(capacity);
    auto& reads = script.reads;
    if (reads.empty()) {
        return 0;
    }
    fake_system_calls::read_answer answer = std::move(reads.front());
    reads.pop_front();
    if (answer.result < 0) {
        return answer.result;
    }
    // One answer serves one read: "abcdef" asked for with a capacity of 4 gives "abcd", and the
    // rest does not come back in the next read.
    const std::size_t count = std::min(capacity, answer.text.size());
    std::memcpy(into, answer.text.data(), count);
    return static_cast<std::ptrdiff_t>(count);
}

std::ptrdiff_t write(descriptor /*sink*/, const char* data, std::size_t size) {
    script.calls.emplace_back("write");
    script.offered.emplace_back(data, size);
    auto& writes = script.writes;
    std::ptrdiff_t taken = static_cast<std::ptrdiff_t>(size);
    if (!writes.empty()) {
        // A negative answer is below every size, so the minimum passes a failure through
        // unchanged. For 10 characters, an answer of 4 takes 4 and one of 20 takes 10.
        taken = std::min(taken, writes.front());
        writes.pop_front();
    }
    if (taken > 0) {
        script.written.append(data, static_cast<std::size_t>(taken));
    }
    return taken;
}

int wait_until_readable(descriptor /*source*/) { return next_wait("wait to read"); }

int wait_until_writable(descriptor /*sink*/) { return next_wait("wait to write"); }

std::int64_t seek_relative(descriptor /*file*/, std::int64_t offset) {
    script.seeks.push_back(offset);
    return 0;
}

std::size_t read_limit(descriptor /*source*/) { return script.read_limit; }

// The scripted input ends where its answers do; a test gives a stream the Ctrl-Z rule itself.
const input_end standard_input_end = input_end::at_source_end;

void set_up_console() { script.calls.emplace_back("set up the console"); }

}  // namespace console::platform
