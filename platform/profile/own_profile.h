// One key of an INI file of the program's own (its configuration), named by this machine's
// path. Unlike the profile functions, no drive mapping applies: the program's files are
// never read or written inside a Wine prefix, whatever their path holds (backslashes,
// drive letters). A relative path is refused.
#pragma once

#include "platform/profile/profile_batch.h"
#include "platform/win32.h"

#include <cstddef>
#include <span>
#include <string>

namespace platform {

// The key's value, at most `room` - 1 bytes of it; empty when the file or key is missing.
std::string ReadOwnProfileString(const std::string& path, const char* section, const char* key,
                                 std::size_t room);

// Stores the key as WritePrivateProfileStringA does, safely. Returns 0 or the Win32 error.
DWORD WriteOwnProfileString(const std::string& path, const char* section, const char* key,
                            const char* value);

// Stores the entries in turn, as the single writes would, with one write of the file
// (WriteProfileStrings for a file of the program's own). Returns 0 or the Win32 error.
DWORD WriteOwnProfileStrings(const std::string& path, std::span<const ProfileEntry> entries);

} // namespace platform
