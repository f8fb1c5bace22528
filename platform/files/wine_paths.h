// Where the Wine prefix is, and which file on this machine a Windows path names.
#pragma once

#include "platform/win32.h"

#include <string>

namespace platform {

// The home folder: $HOME when absolute, else the user's entry in the password database;
// empty when neither is absolute (a relative home would name folders below the working
// folder).
std::string HomeFolder();

// The prefix in use (the innermost WinePrefixInUse's), else $WINEPREFIX, else ~/.wine.
std::string WinePrefixPath();

// The prefix the program settled on at its start (the one that holds the game, or the one
// the player chose among several), in use by the profile and registry functions for as long
// as this object lives; empty leaves it to $WINEPREFIX or ~/.wine. The prefix in use before
// comes back when it ends. Whoever settles the prefix holds one around the work done in it.
class WinePrefixInUse {
public:
    explicit WinePrefixInUse(std::string prefix);
    ~WinePrefixInUse();
    WinePrefixInUse(const WinePrefixInUse&) = delete;
    WinePrefixInUse& operator=(const WinePrefixInUse&) = delete;

private:
    std::string m_before;
};

// Maps the Windows path `path` to a file on this machine, as Wine would for a program whose
// current folder is C:\. Backslashes and slashes both separate; no mapped name ever holds a
// backslash. A path with a drive letter ("C:\Games\sfc.ini") goes through the prefix's
// dosdevices link of that drive; one that starts with "/" is this machine's own path (Wine's
// Z: drive); one that starts with "\\" names another machine's share and is
// ERROR_BAD_NETPATH; any other ("\Games\sfc.ini", "Games\sfc.ini") lies on drive C:. Each
// component is matched without regard to case when the exact name is absent; "." and ".."
// are resolved by name and never climb above the root, as on Windows. Returns 0,
// ERROR_BAD_NETPATH, or ERROR_PATH_NOT_FOUND when the drive does not exist.
DWORD MapWindowsPath(const char* path, std::string& mapped);

} // namespace platform
