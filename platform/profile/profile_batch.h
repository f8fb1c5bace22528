// Several keys of one profile file stored with a single write: the file ends as the same
// WritePrivateProfileStringA calls made one after another would leave it, but it is read
// once and replaced once, so that a crash leaves all of the keys old or all of them new.
#pragma once

#include "platform/win32.h"

#include <span>

namespace platform {

// One key to store, as WritePrivateProfileStringA takes it.
struct ProfileEntry {
    LPCSTR section;
    LPCSTR key;
    LPCSTR value;
};

// Stores each entry in turn in the file `fileName` (a Windows path, as the profile functions
// take it) and writes the result once with the careful writer, or not at all when no key
// changes. An entry the profile function would refuse (a null name, a line break) refuses
// them all. On failure the file is as it was. Counts as one profile write for the test
// hooks. Returns 0 or the Win32 error number.
DWORD WriteProfileStrings(LPCSTR fileName, std::span<const ProfileEntry> entries);

} // namespace platform
