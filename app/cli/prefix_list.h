// What --list-prefixes prints of the Wine prefixes that hold the game: for a script to
// split, one a line in tab-separated columns, or one JSON array.
#pragma once

#include "wine_prefixes/prefix_discovery.h"

#include <string>
#include <vector>

namespace cli {

// One line for each prefix: its folder, where it was found ("Steam, app 2000"), the name
// its launcher gives the game (empty when none), and "remembered" for the one the player
// chose last (else empty), separated by tabs. A backslash, tab, line feed or carriage
// return inside a column is written "\\", "\t", "\n" or "\r", so that every line has four
// columns.
std::string PrefixListText(const std::vector<wine_prefixes::FoundPrefix>& found,
                           const std::string& remembered);

// The same as one JSON array of objects {"path", "origin", "title", "remembered"}, the last
// a boolean.
std::string PrefixListJson(const std::vector<wine_prefixes::FoundPrefix>& found,
                           const std::string& remembered);

} // namespace cli
