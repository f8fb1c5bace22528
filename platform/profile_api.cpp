// GetPrivateProfileStringA and WritePrivateProfileStringA on files of this machine.
#include "platform/atomic_replace.h"
#include "platform/file_read.h"
#include "platform/profile_edit.h"
#include "platform/profile_lines.h"
#include "platform/seam_state.h"
#include "platform/win32.h"
#include "platform/wine_paths.h"

#include <cstring>
#include <string>
#include <string_view>

namespace {

// Places `text` in the caller's buffer, cut to size - 1 characters and terminated.
DWORD CopyOut(std::string_view text, LPSTR buffer, DWORD size) {
    std::size_t count = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<DWORD>(count);
}

DWORD CopyDefault(LPCSTR defaultValue, LPSTR buffer, DWORD size) {
    std::string_view text = defaultValue != nullptr ? defaultValue : "";
    // Windows drops the default's trailing blanks.
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return CopyOut(text, buffer, size);
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != text.npos;
}

BOOL FailWrite(DWORD error) {
    SetLastError(error);
    return FALSE;
}

} // namespace

DWORD GetPrivateProfileStringA(LPCSTR appName, LPCSTR keyName, LPCSTR defaultValue,
                               LPSTR returnedString, DWORD size, LPCSTR fileName) {
    if (returnedString == nullptr || size == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Listing sections or keys (a NULL section or key) is not something the program asks for.
    if (appName == nullptr || keyName == nullptr || fileName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        returnedString[0] = '\0';
        return 0;
    }
    std::string path;
    if (DWORD error = platform::MapWindowsPath(fileName, path); error != ERROR_SUCCESS) {
        SetLastError(error);
        return CopyDefault(defaultValue, returnedString, size);
    }
    std::string file;
    platform::FileInfo info;
    DWORD error = platform::ReadWholeFile(path, file, info);
    if (error == ERROR_SUCCESS && !info.exists) {
        error = ERROR_FILE_NOT_FOUND;
    }
    if (error != ERROR_SUCCESS) {
        SetLastError(error);
        return CopyDefault(defaultValue, returnedString, size);
    }
    platform::KeyLookup found = platform::FindKey(file, appName, keyName);
    if (!found.keyFound) {
        return CopyDefault(defaultValue, returnedString, size);
    }
    std::string_view value = platform::Unquote(found.keyLine.value);
    // The caller gets a C string: a NUL byte in the file ends the value there.
    value = value.substr(0, value.find('\0'));
    return CopyOut(value, returnedString, size);
}

BOOL WritePrivateProfileStringA(LPCSTR appName, LPCSTR keyName, LPCSTR value, LPCSTR fileName) {
    DWORD injected = platform::seam::TakeProfileWriteFault();
    // Deleting keys and sections (a NULL key or value) is not something the program asks for.
    if (appName == nullptr || keyName == nullptr || value == nullptr || fileName == nullptr) {
        return FailWrite(ERROR_INVALID_PARAMETER);
    }
    // A line break would put lines of the caller's choosing into a line-based file.
    if (HasLineBreak(appName) || HasLineBreak(keyName) || HasLineBreak(value)) {
        return FailWrite(ERROR_INVALID_PARAMETER);
    }
    std::string path;
    std::string target;
    DWORD error = platform::MapWindowsPath(fileName, path);
    if (error == ERROR_SUCCESS) {
        error = platform::ResolveLinkTarget(path, target);
    }
    std::string file;
    platform::FileInfo info;
    if (error == ERROR_SUCCESS) {
        error = platform::ReadWholeFile(target, file, info);
    }
    if (error != ERROR_SUCCESS) {
        return FailWrite(error);
    }
    // No write bit at all is Windows' read-only attribute: refused even to root, whom the
    // rename would otherwise let replace the file.
    if (info.exists && (info.mode & 0222) == 0) {
        return FailWrite(ERROR_ACCESS_DENIED);
    }
    std::string edited;
    if (!info.exists) {
        edited = platform::NewProfile(appName, keyName, value);
    } else if (!platform::EditProfile(file, appName, keyName, value, edited)) {
        return injected != 0 ? FailWrite(injected) : TRUE;
    }
    error = platform::ReplaceFileAtomically(target, edited, info, injected);
    if (error != ERROR_SUCCESS) {
        return FailWrite(error);
    }
    return TRUE;
}
