// Several keys of one profile file read or stored at once. A read gives what the same
// GetPrivateProfileStringA calls made one after another would, with the file's path mapped
// and its bytes looked at once. A store leaves the file as the same WritePrivateProfileStringA
// calls made one after another would, but it is read once and replaced once, so that a crash
// leaves all of the keys old or all of them new.
#pragma once

#include "platform/win32.h"

#include <span>
#include <string>

namespace platform {

// One key to store, as WritePrivateProfileStringA takes it.
struct ProfileEntry {
    LPCSTR section;
    LPCSTR key;
    LPCSTR value;
};

// One key to read, and what GetPrivateProfileStringA would give for it with an empty
// default and a buffer large enough: its value (up to a NUL in the file), or nothing when
// the key is missing.
struct ProfileRead {
    LPCSTR key;
    std::string value = {};
    bool found = false;
};

// Reads each key of `section` from the file `fileName` (a Windows path, as the profile
// functions take it). Returns 0, or the Win32 error number a GetPrivateProfileStringA of
// the file would leave in the last error (ERROR_FILE_NOT_FOUND for a file that is not
// there); every key is then missing.
DWORD ReadProfileStrings(LPCSTR fileName, LPCSTR section, std::span<ProfileRead> reads);

// Stores each entry in turn in the file `fileName` (a Windows path, as the profile functions
// take it) and writes the result once with the careful writer, or not at all when no key
// changes. An entry the profile function would refuse (a null name, a line break) refuses
// them all. On failure the file is as it was. Counts as one profile write for the test
// hooks. Returns 0 or the Win32 error number.
DWORD WriteProfileStrings(LPCSTR fileName, std::span<const ProfileEntry> entries);

} // namespace platform
