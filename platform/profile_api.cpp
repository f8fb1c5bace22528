// GetPrivateProfileStringA and WritePrivateProfileStringA on files of this machine.
#include "platform/atomic_replace.h"
#include "platform/file_read.h"
#include "platform/file_write.h"
#include "platform/own_profile.h"
#include "platform/profile_edit.h"
#include "platform/profile_lines.h"
#include "platform/seam_state.h"
#include "platform/utf16_text.h"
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

// The file's text as the line functions read it: the bytes themselves, or the UTF-8 form
// of a UTF-16 file.
std::string_view TextOf(std::string_view file, std::string& decoded) {
    platform::TextEncoding encoding = platform::DetectEncoding(file);
    if (encoding == platform::TextEncoding::Bytes) {
        return file;
    }
    decoded = platform::DecodeUtf16(file, encoding).text;
    return decoded;
}

// The file's new bytes after storing the key, in the file's own encoding. Returns 0 with
// `changed` false when the key already holds the value, or the Win32 error number.
DWORD EditedFile(std::string_view file, LPCSTR appName, LPCSTR keyName, LPCSTR value,
                 std::string& edited, bool& changed) {
    platform::TextEncoding encoding = platform::DetectEncoding(file);
    if (encoding == platform::TextEncoding::Bytes) {
        changed = platform::EditProfile(file, appName, keyName, value, edited);
        return ERROR_SUCCESS;
    }
    if (!platform::IsUtf8(appName) || !platform::IsUtf8(keyName) || !platform::IsUtf8(value)) {
        return ERROR_NO_UNICODE_TRANSLATION;
    }
    platform::DecodedText decoded = platform::DecodeUtf16(file, encoding);
    std::string text;
    changed = platform::EditProfile(decoded.text, appName, keyName, value, text);
    if (!changed) {
        return ERROR_SUCCESS;
    }
    decoded.text = std::move(text);
    return platform::EncodeUtf16(decoded, encoding, edited) ? ERROR_SUCCESS
                                                            : ERROR_NO_UNICODE_TRANSLATION;
}

// Reads the key from the file at `path`, a path of this machine.
DWORD ReadMappedString(LPCSTR appName, LPCSTR keyName, LPCSTR defaultValue, LPSTR returnedString,
                       DWORD size, const std::string& path) {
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
    std::string decoded;
    platform::KeyLookup found = platform::FindKey(TextOf(file, decoded), appName, keyName);
    if (!found.keyFound) {
        return CopyDefault(defaultValue, returnedString, size);
    }
    std::string_view value = platform::Unquote(found.keyLine.value);
    // The caller gets a C string: a NUL byte in the file ends the value there.
    value = value.substr(0, value.find('\0'));
    return CopyOut(value, returnedString, size);
}

DWORD ReadString(LPCSTR appName, LPCSTR keyName, LPCSTR defaultValue, LPSTR returnedString,
                 DWORD size, LPCSTR fileName) {
    std::string path;
    if (DWORD error = platform::MapWindowsPath(fileName, path); error != ERROR_SUCCESS) {
        SetLastError(error);
        return CopyDefault(defaultValue, returnedString, size);
    }
    return ReadMappedString(appName, keyName, defaultValue, returnedString, size, path);
}

// Stores the key in the file at `path`, a path of this machine.
BOOL WriteMappedString(LPCSTR appName, LPCSTR keyName, LPCSTR value, const std::string& path,
                       DWORD injected) {
    std::string target;
    DWORD error = platform::ResolveLinkTarget(path, target);
    std::string file;
    platform::FileInfo info;
    if (error == ERROR_SUCCESS) {
        error = platform::ReadWholeFile(target, file, info);
    }
    if (error != ERROR_SUCCESS) {
        return FailWrite(error);
    }
    std::string edited;
    bool changed = true;
    if (!info.exists) {
        edited = platform::NewProfile(appName, keyName, value);
    } else if (error = EditedFile(file, appName, keyName, value, edited, changed);
               error != ERROR_SUCCESS) {
        return FailWrite(error);
    }
    if (!changed) {
        return injected != 0 ? FailWrite(injected) : TRUE;
    }
    error = platform::WriteSettingsFile(target, file, edited, info, injected);
    if (error != ERROR_SUCCESS) {
        return FailWrite(error);
    }
    return TRUE;
}

BOOL WriteString(LPCSTR appName, LPCSTR keyName, LPCSTR value, LPCSTR fileName, DWORD injected) {
    std::string path;
    if (DWORD error = platform::MapWindowsPath(fileName, path); error != ERROR_SUCCESS) {
        return FailWrite(error);
    }
    return WriteMappedString(appName, keyName, value, path, injected);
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
    // Nothing a caller written for the Windows function expects may escape it: memory that
    // runs out is an error number, as there.
    try {
        return ReadString(appName, keyName, defaultValue, returnedString, size, fileName);
    } catch (...) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return CopyDefault(defaultValue, returnedString, size);
    }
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
    try {
        return WriteString(appName, keyName, value, fileName, injected);
    } catch (...) {
        return FailWrite(ERROR_NOT_ENOUGH_MEMORY);
    }
}

namespace platform {

std::string ReadOwnProfileString(const std::string& path, const char* section, const char* key,
                                 std::size_t room) {
    std::string value(room, '\0');
    if (!path.starts_with('/') || room == 0) {
        return {};
    }
    try {
        value.resize(
            ReadMappedString(section, key, "", value.data(), static_cast<DWORD>(room), path));
    } catch (...) {
        return {};
    }
    return value;
}

DWORD WriteOwnProfileString(const std::string& path, const char* section, const char* key,
                            const char* value) {
    if (!path.starts_with('/')) {
        return ERROR_PATH_NOT_FOUND;
    }
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) {
        return ERROR_INVALID_PARAMETER;
    }
    try {
        if (!WriteMappedString(section, key, value, path, seam::TakeProfileWriteFault())) {
            return GetLastError();
        }
    } catch (...) {
        return ERROR_NOT_ENOUGH_MEMORY;
    }
    return ERROR_SUCCESS;
}

} // namespace platform
