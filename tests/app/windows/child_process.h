// A program the test starts under the system, and the windows it shows. Whatever happens
// in the test, the program does not outlive the object: it is ended if still running.
#pragma once

#include "platform/win32.h"

#include <optional>
#include <string>
#include <vector>

namespace qmtest {

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts the command line (the program's path first, quoted where it has spaces), its
    // standard output and error redirected to `output` (an inheritable handle) when given;
    // false when the system could not start it.
    bool Start(const std::string& commandLine, HANDLE output = nullptr);

    // The exit code once the program has ended within `milliseconds`; none when it is still
    // running then (or was never started).
    std::optional<DWORD> WaitForExit(DWORD milliseconds);

    // The program's first visible top-level window with this caption, once it has shown one
    // within `milliseconds`; null when it shows none by then.
    HWND WaitForWindow(const std::string& caption, DWORD milliseconds) const;

    // The texts of the window's child controls, in the system's order.
    static std::vector<std::string> ChildTexts(HWND window);

private:
    PROCESS_INFORMATION m_process{};
};

// How the system names a file the build gave as a path on this machine: Wine shows the
// machine's root as drive Z:.
std::string SystemPath(std::string path);

// The command line that starts the program at `path` with no arguments.
std::string Quoted(const std::string& path);

} // namespace qmtest
