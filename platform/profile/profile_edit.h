// The new text of a profile file after storing one key, every other byte kept.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Stores `key=value` in section `section` of `file`: the first matching key's line is
// replaced (keeping the file's spelling of the key), a missing key goes after the section's
// last non-blank line, a missing section at the end of the file, in the file's line-ending
// style. The value's leading spaces and tabs are dropped. Returns false, leaving `edited`
// alone, when the key already holds that value and nothing needs to change. The new text is
// written into the room `edited` already has; `file` must not lie in it.
bool EditProfile(std::string_view file, std::string_view section, std::string_view key,
                 std::string_view value, std::string& edited);

// As EditProfile, for a section whose header starts at `header` (FindSection's answer for
// `file`, file.size() for a missing one). On a change, `from` is the first byte that
// changed: the bytes before it, and so every section header before it, are as they were.
bool EditProfileSection(std::string_view file, std::size_t header, std::string_view section,
                        std::string_view key, std::string_view value, std::string& edited,
                        std::size_t& from);

// A file that does not exist yet, holding only that key; CRLF, as the game writes its files.
std::string NewProfile(std::string_view section, std::string_view key, std::string_view value);

} // namespace platform
