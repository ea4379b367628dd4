#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "fph_process.h"

namespace {

// A handle the child inherits for `fd`, or none for -1: the child's C runtime then finds
// that standard descriptor closed.
HANDLE inheritable(int fd) {
    if (fd < 0) {
        return INVALID_HANDLE_VALUE;
    }
    HANDLE copy = nullptr;
    if (!DuplicateHandle(GetCurrentProcess(), reinterpret_cast<HANDLE>(_get_osfhandle(fd)),
                         GetCurrentProcess(), &copy, 0, TRUE, DUPLICATE_SAME_ACCESS)) {
        give_up("DuplicateHandle");
    }
    return copy;
}

// The command line the child's C runtime splits back into `command`, for words that hold
// no quotes.
std::string command_line(const std::vector<std::string>& command) {
    std::string line;
    for (const std::string& word : command) {
        line += (line.empty() ? "\"" : " \"") + word + "\"";
    }
    return line;
}

}  // namespace

process start_process(std::vector<std::string> command, int input, int output, int error) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inheritable(input);
    startup.hStdOutput = inheritable(output);
    startup.hStdError = inheritable(error);

    std::string line = command_line(command);
    PROCESS_INFORMATION started{};
    // Every test descriptor is made not to be inherited, so only these three are.
    const BOOL ok = CreateProcessA(command.front().c_str(), line.data(), nullptr, nullptr, TRUE, 0,
                                   nullptr, nullptr, &startup, &started);
    for (HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) {
        if (handle != INVALID_HANDLE_VALUE) {
            CloseHandle(handle);
        }
    }
    if (!ok) {
        give_up("CreateProcess");
    }
    CloseHandle(started.hThread);
    return started.hProcess;
}

run_end wait_for(process child) {
    DWORD status = 0;
    if (WaitForSingleObject(child, INFINITE) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(child, &status)) {
        give_up("waiting for the child");
    }
    CloseHandle(child);
    run_end end;
    end.exit_status = static_cast<int>(status);
    return end;
}
