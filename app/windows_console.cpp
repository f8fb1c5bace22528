#include "app/windows_console.h"

#include "platform/win32.h"

namespace app {
namespace {

// A standard handle the program was given, or one onto its parent's console, which the
// program joins on first need. Null when neither is there (started from Explorer).
HANDLE StandardHandle(DWORD which) {
    HANDLE handle = GetStdHandle(which);
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
        return handle;
    }
    static const bool attached = AttachConsole(ATTACH_PARENT_PROCESS) != FALSE;
    if (!attached) {
        return nullptr;
    }
    handle = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

bool WriteWhole(DWORD which, const std::string& text) {
    if (text.empty()) {
        return true;
    }
    HANDLE handle = StandardHandle(which);
    if (handle == nullptr) {
        return false;
    }
    DWORD written = 0;
    return WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) !=
               FALSE &&
           written == text.size();
}

} // namespace

bool PrintToCaller(const std::string& out, const std::string& err) {
    const bool outWritten = WriteWhole(STD_OUTPUT_HANDLE, out);
    WriteWhole(STD_ERROR_HANDLE, err);
    return outWritten;
}

} // namespace app
