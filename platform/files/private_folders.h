// The user's own folders of the program (configuration, cache), made when missing.
#pragma once

#include "platform/win32.h"

#include <string>

namespace platform {

// Makes the folder and those above it that are missing, readable by the user alone, as
// configuration folders are. A relative path is refused (ERROR_PATH_NOT_FOUND): it would name
// a folder below whatever the working folder happens to be. The folder itself, made now or
// found, must then be the user's own and writable by no one else, or it is not used
// (ERROR_ACCESS_DENIED): what the program keeps there would be another's to change. Returns 0
// or the Win32 error.
DWORD MakePrivateFolders(const std::string& folder);

// Whether the program may believe its own file at `file` (its cache, its remembered choice):
// the folder that holds it and the file, when there is one, belong to the user running the
// program and no one else may write them. 0 when it may (a missing file, in such a folder,
// holds nothing to believe); ERROR_ACCESS_DENIED when another account owns either or others
// may write it; ERROR_PATH_NOT_FOUND for a relative path.
DWORD CheckOwnFile(const std::string& file);

} // namespace platform
