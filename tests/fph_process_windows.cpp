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

// Wine refuses a start with ERROR_INTERNAL_ERROR when the new process ended before it was set
// up, as 64-bit Wine without its preloader now and then does when the address of a mapping it
// must make is taken; nothing of the program has run then. Such a start is tried again, a few
// times, and each try is written to the log with its cause.
BOOL create_process(const std::string& program, std::string& line, STARTUPINFOA& startup,
                    PROCESS_INFORMATION& started) {
    constexpr int tries = 3;
    for (int attempt = 1;; ++attempt) {
        // Every test descriptor is made not to be inherited, so only these three are.
        if (CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                           nullptr, &startup, &started)) {
            return TRUE;
        }
        if (GetLastError() != ERROR_INTERNAL_ERROR || attempt == tries) {
            return FALSE;
        }
        std::fprintf(stderr,
                     "retry: CreateProcess failed: system error %ld, the new process ended "
                     "before it was set up; starting it again, try %d of %d\n",
                     ERROR_INTERNAL_ERROR, attempt + 1, tries);
    }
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
    const BOOL ok = create_process(command.front(), line, startup, started);
    for (HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) {
        if (handle != INVALID_HANDLE_VALUE) {
            CloseHandle(handle);
        }
    }
    if (!ok) {
        give_up("CreateProcess");
    }
    CloseHandle(started.hThread);
    return reinterpret_cast<process>(started.hProcess);
}

run_end wait_for(process child) {
    const auto handle = reinterpret_cast<HANDLE>(child);
    DWORD status = 0;
    if (WaitForSingleObject(handle, INFINITE) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(handle, &status)) {
        give_up("waiting for the child");
    }
    CloseHandle(handle);
    run_end end;
    end.exit_status = static_cast<int>(status);
    return end;
}
