// The new bytes of a whole profile file after storing a list of keys, in the file's own
// encoding: what the profile write function does to a file's bytes, for one key or many.
#pragma once

#include "platform/profile/profile_batch.h"
#include "platform/win32.h"

#include <span>
#include <string>
#include <string_view>

namespace platform {

// Stores each entry in turn with EditProfile in `file` (as read; `exists` false for a file
// still to be made, which starts as NewProfile does). A UTF-16 file is decoded once and
// encoded once. Returns 0 with `changed` false (and `edited` alone) when the bytes stay as
// they are, or 0 with `edited` the new bytes, or the Win32 error number with nothing to
// write: a key, section or value with no UTF-16 form for a UTF-16 file.
// `known` may give the header of a section in `file` as FindSection would find it there
// (a reading's kept answer), or `file.size()` + 1 when it does not know; it is asked only
// while no entry has changed the bytes.
using KnownSection = std::size_t (*)(const void* context, std::string_view section);
DWORD EditProfileFile(std::string_view file, bool exists, std::span<const ProfileEntry> entries,
                      std::string& edited, bool& changed, KnownSection known = nullptr,
                      const void* context = nullptr);

} // namespace platform
