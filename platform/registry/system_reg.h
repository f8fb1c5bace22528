// Reading keys and values out of a Wine prefix's system.reg, the text file in which Wine
// keeps HKEY_LOCAL_MACHINE. Only read: Wine rewrites that file itself.
#pragma once

#include "platform/win32.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A registry file far larger than any real prefix's (a busy one holds a few MiB); a bigger
// file is no registry to read.
inline constexpr std::size_t kMaxRegistryFileBytes = std::size_t{64} << 20;

struct RegValue {
    std::string name; // empty for the key's default value ("@")
    DWORD type = REG_NONE;
    std::string data; // as RegQueryValueExA returns it: strings in UTF-8 with their NUL
};

// Whether the file is one of a 64-bit prefix ("#arch=win64" before the first key).
bool IsWin64Registry(std::string_view file);

// Finds the key at `path` (names separated by backslashes, matched without regard to case)
// and collects its values. A key exists when the file holds it or a key below it. A file
// that is not Wine's registry format holds no keys; lines that cannot be read are skipped.
bool FindRegistryKey(std::string_view file, std::string_view path, std::vector<RegValue>& values);

// False when the file cannot hold the key at `path`: its last name, as Wine writes it, is
// nowhere in the file (compared without regard to case). True says only that it may.
bool MayHoldKey(std::string_view file, std::string_view path);

// Finds the key at `path` below HKEY_LOCAL_MACHINE as a 32-bit program sees it: in a 64-bit
// prefix its keys under Software live under Software\Wow6432Node, which is looked at first,
// then the plain path, both in one pass over the file. `foundPath` gets the path the key was
// found at.
bool FindProgramKey(std::string_view file, std::string_view path, std::vector<RegValue>& values,
                    std::string& foundPath);

} // namespace platform
