#include "child_process.h"

#include <algorithm>

namespace qmtest {

namespace {

constexpr DWORD kPollMilliseconds = 100;

struct WindowSearch {
    DWORD processId;
    const std::string* caption;
    HWND found = nullptr;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM searchAddress) {
    auto& search = *reinterpret_cast<WindowSearch*>(searchAddress);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search.processId || !IsWindowVisible(window)) {
        return TRUE;
    }
    char text[256] = {};
    GetWindowTextA(window, text, sizeof text);
    if (*search.caption != text) {
        return TRUE;
    }
    search.found = window;
    return FALSE;
}

BOOL CALLBACK CollectText(HWND window, LPARAM textsAddress) {
    auto& texts = *reinterpret_cast<std::vector<std::string>*>(textsAddress);
    char text[1024] = {};
    GetWindowTextA(window, text, sizeof text);
    texts.emplace_back(text);
    return TRUE;
}

} // namespace

ChildProcess::~ChildProcess() {
    if (m_process.hProcess == nullptr) {
        return;
    }
    if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(m_process.hProcess, 1);
        WaitForSingleObject(m_process.hProcess, 10000);
    }
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
}

bool ChildProcess::Start(const std::string& commandLine, HANDLE output) {
    if (m_process.hProcess != nullptr) {
        return false;
    }
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (output != nullptr) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = nullptr;
        startup.hStdOutput = output;
        startup.hStdError = output;
    }
    std::string writable = commandLine; // the system may write into the command line
    return CreateProcessA(nullptr, writable.data(), nullptr, nullptr, output != nullptr, 0, nullptr,
                          nullptr, &startup, &m_process) != FALSE;
}

std::optional<DWORD> ChildProcess::WaitForExit(DWORD milliseconds) {
    if (m_process.hProcess == nullptr ||
        WaitForSingleObject(m_process.hProcess, milliseconds) != WAIT_OBJECT_0) {
        return std::nullopt;
    }
    DWORD code = 0;
    if (GetExitCodeProcess(m_process.hProcess, &code) == FALSE) {
        return std::nullopt;
    }
    return code;
}

HWND ChildProcess::WaitForWindow(const std::string& caption, DWORD milliseconds) const {
    if (m_process.hProcess == nullptr) {
        return nullptr;
    }
    const ULONGLONG deadline = GetTickCount64() + milliseconds;
    for (;;) {
        WindowSearch search{m_process.dwProcessId, &caption};
        EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr) {
            return search.found;
        }
        // A program that has ended shows nothing more.
        if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_OBJECT_0 ||
            GetTickCount64() >= deadline) {
            return nullptr;
        }
        Sleep(kPollMilliseconds);
    }
}

std::vector<std::string> ChildProcess::ChildTexts(HWND window) {
    std::vector<std::string> texts;
    EnumChildWindows(window, CollectText, reinterpret_cast<LPARAM>(&texts));
    return texts;
}

std::string SystemPath(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    if (path.starts_with('\\')) {
        path.insert(0, "Z:");
    }
    return path;
}

std::string Quoted(const std::string& path) {
    return '"' + path + '"';
}

} // namespace qmtest
