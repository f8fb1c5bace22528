// What --list-prefixes prints of the Wine prefixes that hold the game: for a script to
// split, one a line in tab-separated columns, or one JSON array.
#pragma once

#include "wine_prefixes/prefix_discovery.h"

#include <string>
#include <vector>

namespace cli {

// One line for each prefix: its folder, where it was found ("Steam, app 2000"), the name
// its launcher gives the game (empty when none), "remembered" for the one the player chose
// last (else empty), and when its copy of scripts.ini last changed, in local time
// ("2026-12-30 14:05"; empty when that cannot be told), separated by tabs. A backslash, tab,
// line feed or carriage return inside a column is written "\\", "\t", "\n" or "\r", so that
// every line has five columns.
std::string PrefixListText(const std::vector<wine_prefixes::FoundPrefix>& found,
                           const std::string& remembered);

// The same as one JSON array of objects {"path", "origin", "title", "remembered",
// "scriptsChanged"}: "remembered" a boolean, "scriptsChanged" the local time in ISO 8601
// ("2026-12-30T14:05:07+01:00"), or null.
std::string PrefixListJson(const std::vector<wine_prefixes::FoundPrefix>& found,
                           const std::string& remembered);

} // namespace cli
