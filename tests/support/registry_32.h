// The game's keys as the tests stage and read them on Windows: under HKEY_LOCAL_MACHINE, in
// the registry's 32-bit view, where the game's 32-bit installer puts them.
#pragma once

#include "platform/win32.h"

#include <optional>
#include <string>

namespace qmtest {

inline constexpr REGSAM kGameKeyView = KEY_WOW64_32KEY;

// The system is 64-bit: its registry has a 32-bit view beside the 64-bit one, and its own
// tools (the registry editor) are 64-bit. On a 32-bit system there is one view.
bool SystemIs64Bit();

// The key exists in the 32-bit view.
bool GameKeyExists(const std::string& key);

// The text value `name` of the key; none when the key or value is missing or not text.
std::optional<std::string> ReadGameString(const std::string& key, const std::string& name);

} // namespace qmtest
