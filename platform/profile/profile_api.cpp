// GetPrivateProfileStringA and WritePrivateProfileStringA on files of this machine, and the
// write of several keys of one file at once.
#include "platform/files/atomic_replace.h"
#include "platform/files/file_read.h"
#include "platform/files/file_write.h"
#include "platform/files/wine_paths.h"
#include "platform/profile/own_profile.h"
#include "platform/profile/profile_batch.h"
#include "platform/profile/profile_file_cache.h"
#include "platform/profile/profile_file_edit.h"
#include "platform/profile/profile_lines.h"
#include "platform/seam/seam_state.h"
#include "platform/win32.h"

#include <cstring>
#include <span>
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

// The value of a key as the read function gives it: unquoted, and cut at a NUL, since the
// caller gets a C string.
std::string_view ValueOf(const platform::KeyLookup& found) {
    std::string_view value = platform::Unquote(found.keyLine.value);
    return value.substr(0, value.find('\0'));
}

// The section of the file at `path`, a path of this machine, as the read function finds it;
// ERROR_FILE_NOT_FOUND when there is no file.
DWORD ReadSection(const std::string& path, LPCSTR appName, std::string_view& text,
                  std::size_t& header) {
    platform::FileInfo info;
    DWORD error = platform::ReadProfileSection(path, appName, text, header, info);
    if (error == ERROR_SUCCESS && !info.exists) {
        error = ERROR_FILE_NOT_FOUND;
    }
    return error;
}

// Reads the key from the file at `path`, a path of this machine.
DWORD ReadMappedString(LPCSTR appName, LPCSTR keyName, LPCSTR defaultValue, LPSTR returnedString,
                       DWORD size, const std::string& path) {
    std::string_view text;
    std::size_t header = 0;
    if (DWORD error = ReadSection(path, appName, text, header); error != ERROR_SUCCESS) {
        SetLastError(error);
        return CopyDefault(defaultValue, returnedString, size);
    }
    platform::KeyLookup found = platform::FindKeyInSection(text, header, keyName);
    if (!found.keyFound) {
        return CopyDefault(defaultValue, returnedString, size);
    }
    return CopyOut(ValueOf(found), returnedString, size);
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

// Refuses what the profile write function refuses: a null name or value (deleting keys and
// sections is not something the program asks for), and a line break, which would put lines
// of the caller's choosing into a line-based file.
DWORD CheckEntry(const platform::ProfileEntry& entry) {
    if (entry.section == nullptr || entry.key == nullptr || entry.value == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    if (HasLineBreak(entry.section) || HasLineBreak(entry.key) || HasLineBreak(entry.value)) {
        return ERROR_INVALID_PARAMETER;
    }
    return ERROR_SUCCESS;
}

// Stores the entries in the file at `path`, a path of this machine, with one write.
DWORD WriteMappedStrings(std::span<const platform::ProfileEntry> entries, const std::string& path,
                         DWORD injected) {
    std::string target;
    if (DWORD error = platform::ResolveLinkTarget(path, target); error != ERROR_SUCCESS) {
        return error;
    }
    std::string_view file;
    platform::FileInfo info;
    if (DWORD error = platform::ReadProfileFile(target, file, info); error != ERROR_SUCCESS) {
        return error;
    }
    std::string edited;
    bool changed = false;
    // The sections a load of the same reading already found are not looked for again.
    struct Reading {
        const std::string& path;
        std::string_view bytes;
    };
    const Reading reading{target, file};
    const platform::KnownSection known = [](const void* context, std::string_view section) {
        const Reading& r = *static_cast<const Reading*>(context);
        return platform::KeptSectionHeader(r.path, r.bytes, section);
    };
    if (DWORD error =
            platform::EditProfileFile(file, info.exists, entries, edited, changed, known, &reading);
        error != ERROR_SUCCESS) {
        return error;
    }
    if (!changed) {
        return injected;
    }
    return platform::WriteSettingsFile(target, file, edited, info, injected);
}

DWORD WriteStrings(LPCSTR fileName, std::span<const platform::ProfileEntry> entries,
                   DWORD injected) {
    for (const platform::ProfileEntry& entry : entries) {
        if (DWORD error = CheckEntry(entry); error != ERROR_SUCCESS) {
            return error;
        }
    }
    if (fileName == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    std::string path;
    if (DWORD error = platform::MapWindowsPath(fileName, path); error != ERROR_SUCCESS) {
        return error;
    }
    return WriteMappedStrings(entries, path, injected);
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
    const platform::ProfileEntry entry{appName, keyName, value};
    // Nothing a caller written for the Windows function expects may escape it: memory that
    // runs out is an error number, as there.
    try {
        if (DWORD error = WriteStrings(fileName, {&entry, 1}, injected); error != ERROR_SUCCESS) {
            return FailWrite(error);
        }
    } catch (...) {
        return FailWrite(ERROR_NOT_ENOUGH_MEMORY);
    }
    return TRUE;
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
    const ProfileEntry entry{section, key, value};
    return WriteOwnProfileStrings(path, {&entry, 1});
}

DWORD WriteOwnProfileStrings(const std::string& path, std::span<const ProfileEntry> entries) {
    if (!path.starts_with('/')) {
        return ERROR_PATH_NOT_FOUND;
    }
    for (const ProfileEntry& entry : entries) {
        if (DWORD error = CheckEntry(entry); error != ERROR_SUCCESS) {
            return error;
        }
    }
    try {
        return WriteMappedStrings(entries, path, seam::TakeProfileWriteFault());
    } catch (...) {
        return ERROR_NOT_ENOUGH_MEMORY;
    }
}

DWORD ReadProfileStrings(LPCSTR fileName, LPCSTR section, std::span<ProfileRead> reads) {
    for (ProfileRead& read : reads) {
        read.value.clear();
        read.found = false;
    }
    if (fileName == nullptr || section == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    try {
        std::string path;
        if (DWORD error = MapWindowsPath(fileName, path); error != ERROR_SUCCESS) {
            return error;
        }
        std::string_view text;
        std::size_t header = 0;
        if (DWORD error = ReadSection(path, section, text, header); error != ERROR_SUCCESS) {
            return error;
        }
        for (ProfileRead& read : reads) {
            if (read.key == nullptr) {
                continue;
            }
            const KeyLookup found = FindKeyInSection(text, header, read.key);
            if (found.keyFound) {
                read.value = ValueOf(found);
                read.found = true;
            }
        }
        return ERROR_SUCCESS;
    } catch (...) {
        for (ProfileRead& read : reads) {
            read.value.clear();
            read.found = false;
        }
        return ERROR_NOT_ENOUGH_MEMORY;
    }
}

DWORD WriteProfileStrings(LPCSTR fileName, std::span<const ProfileEntry> entries) {
    const DWORD injected = seam::TakeProfileWriteFault();
    try {
        return WriteStrings(fileName, entries, injected);
    } catch (...) {
        return ERROR_NOT_ENOUGH_MEMORY;
    }
}

} // namespace platform
