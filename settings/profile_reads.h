// The keys of one section of a settings file, read together: on Linux with our profile
// functions, the file's path mapped and its bytes looked at once for all of them; on Windows
// with the system's function, one key at a time. Either way each key reads as
// GetPrivateProfileStringA reads it into a buffer of kValueSize characters with an empty
// default.
#pragma once

#include "platform/win32.h"

#include <span>
#include <string>

namespace settings {

inline constexpr DWORD kValueSize = 64; // values are read as at most 63 characters

// A key to read, and its text as read: empty for a missing key.
struct ProfileValue {
    const char* key;
    std::string text = {};
};

// What the profile function's last error says of a read: a file that is there and cannot
// be read (too large, a folder or device in its place, no permission, an I/O error) is a
// failure, not the defaults; only a missing file, section or key takes those, and a value
// longer than the buffer is cut as the profile functions cut it.
constexpr bool IsReadFailure(DWORD error) {
    switch (error) {
    case ERROR_SUCCESS:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_MORE_DATA:
        return false;
    default:
        return true;
    }
}

// Reads each of `values` from `section` of the file at `path`, a Windows path. Returns the
// error the reads leave: a read failure (IsReadFailure) as soon as one happens, with the
// values after it not read; else what the last read left.
DWORD ReadProfileValues(const std::string& path, const char* section,
                        std::span<ProfileValue> values);

} // namespace settings
