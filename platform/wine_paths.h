// Where the Wine prefix is, and which file on this machine a Windows path names.
#pragma once

#include "platform/win32.h"

#include <string>

namespace platform {

// The test's prefix, else $WINEPREFIX, else ~/.wine.
std::string WinePrefixPath();

// Maps `path` to a file on this machine. A path with a drive letter ("C:\Games\sfc.ini")
// goes through the prefix's dosdevices link of that drive, each component matched without
// regard to case when the exact name is absent; "." and ".." are resolved by name and never
// climb above the drive's root, as on Windows. A path without a drive letter is taken as it
// is. Returns 0, or ERROR_PATH_NOT_FOUND when the drive does not exist.
DWORD MapWindowsPath(const char* path, std::string& mapped);

} // namespace platform
