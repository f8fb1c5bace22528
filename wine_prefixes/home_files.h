// Looking at the player's folders and launchers' files for the prefix search: the names in a
// folder in the search's order, and a launcher's small file read whole. Reading only; what
// cannot be read is nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wine_prefixes {

// A launcher's configuration file is small; a larger one is not read.
inline constexpr std::size_t kMaxLauncherFileBytes = std::size_t{4} << 20;

// True for a name of ASCII digits only (Steam's app ids); false for an empty one.
bool AllDigits(std::string_view text);

// The names in a folder ("." and ".." left out) in a stable order: numbers by value, then
// the rest by bytes; none when it cannot be read.
std::vector<std::string> FolderNames(const std::string& folder);

// The bytes of a launcher's file, up to `maxBytes`; empty when it is missing, larger,
// unreadable or anything but a regular file (a FIFO is refused without waiting).
std::string ReadLauncherFile(const std::string& path, std::size_t maxBytes = kMaxLauncherFileBytes);

} // namespace wine_prefixes
