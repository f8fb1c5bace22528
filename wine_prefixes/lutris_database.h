// The names Lutris gives its games, read from its database (pga.db) with SQLite. The file is
// opened for reading only and as immutable: SQLite then takes no lock, writes no journal and
// never writes the file, so that a running Lutris, even one in the middle of a write, is
// never disturbed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace wine_prefixes {

// The largest database read: Lutris's holds a few hundred KiB for a large library; a larger
// file is no database of Lutris's.
inline constexpr std::size_t kMaxLutrisDatabaseBytes = std::size_t{64} << 20;

// At most this many games are read: beyond any player's library, and a bound on the work a
// garbage database can make.
inline constexpr int kMaxLutrisGames = 100000;

// Each game's name by the name of its game configuration without ".yml" (the "configpath"
// of the table "games"), only names fit to show (ShownAsTitle), the first row's when two
// share a file. None when the file is missing, not a regular file, larger than
// kMaxLutrisDatabaseBytes, or no database SQLite can read that has that table.
std::unordered_map<std::string, std::string> LutrisGameNames(const std::string& path);

// Each game's name (empty when it is none to show) and the folder Lutris installed it in (its
// "directory"), in the table's order, for every game that has a folder. None as for
// LutrisGameNames.
std::vector<std::pair<std::string, std::string>> LutrisGameDirectories(const std::string& path);

// The URI by which SQLite opens the file at the absolute `path` for reading only, as
// immutable: "file://<path>?immutable=1&mode=ro", the path percent-encoded (every byte but
// letters, digits, "-._~" and "/"), so that a "?", "#" or "%" in it stays part of the path.
std::string ReadOnlyImmutableUri(std::string_view path);

} // namespace wine_prefixes
