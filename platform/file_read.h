// Reading a whole file into memory, with what a later replacement must keep of it.
#pragma once

#include "platform/win32.h"

#include <string>
#include <sys/types.h>

namespace platform {

struct FileInfo {
    bool exists = false;
    mode_t mode = 0; // permission bits
    uid_t owner = 0;
    gid_t group = 0;
};

// Reads all of `path` (following symbolic links). A missing file is not a failure here:
// `info.exists` is false and the result 0. Returns 0 or the Win32 error number.
DWORD ReadWholeFile(const std::string& path, std::string& bytes, FileInfo& info);

} // namespace platform
