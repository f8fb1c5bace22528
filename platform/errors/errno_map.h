// The Win32 error number that tells the caller the same thing as a POSIX errno value.
#pragma once

#include "platform/win32.h"

#include <string>

namespace platform {

// `writing` picks the fault reported for plain input/output errors.
DWORD Win32ErrorFromErrno(int err, bool writing);

// A path that does not exist: "file not found" (2) when its folder exists, otherwise
// "path not found" (3), as Windows tells the two apart.
DWORD NotFoundError(const std::string& path);

} // namespace platform
