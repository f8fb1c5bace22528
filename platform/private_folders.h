// The user's own folders of the program (configuration, cache), made when missing.
#pragma once

#include "platform/win32.h"

#include <string>

namespace platform {

// Makes the folder and those above it that are missing, readable by the user alone, as
// configuration folders are. A relative path is refused (ERROR_PATH_NOT_FOUND): it would name
// a folder below whatever the working folder happens to be. Returns 0 or the Win32 error.
DWORD MakePrivateFolders(const std::string& folder);

} // namespace platform
