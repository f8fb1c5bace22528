// Where the Wine prefix is, and which file on this machine a Windows path names.
#pragma once

#include "platform/win32.h"

#include <string>

namespace platform {

// The home folder: $HOME when absolute, else the user's entry in the password database;
// empty when neither is absolute (a relative home would name folders below the working
// folder).
std::string HomeFolder();

// The test's prefix, else the one the program settled on, else $WINEPREFIX, else ~/.wine.
std::string WinePrefixPath();

// The prefix the program settled on at its start (the one that holds the game, or the one
// the player chose among several); empty goes back to $WINEPREFIX or ~/.wine.
void UseWinePrefix(std::string prefix);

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
