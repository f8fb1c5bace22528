// When the game's scripts.ini in a prefix the search found (or in the game's own folder) was
// last changed, and that time as the chooser and --list-prefixes write it: copies of the game
// installed to the same folder in several prefixes look alike, and are told apart by it. The
// file is only looked at, never read.
#pragma once

#include "wine_prefixes/prefix_discovery.h"

#include <ctime>
#include <optional>
#include <string>

namespace wine_prefixes {

// The time of modification of the game's Assets\Scripts\scripts.ini below the game folder
// that `found` registers, resolved in its prefix as the settings resolve it (ScriptsIniOf); in
// the player's own folder when it is one. Nothing when the file is missing, anything but a
// regular file, or cannot be opened for reading.
std::optional<std::time_t> ScriptsIniChanged(const FoundPrefix& found);

// `when` in local time ($TZ, else the system's zone), to the minute, as the player reads it:
// "2026-12-30 14:05". Empty when the calendar holds no such time.
std::string LocalTimeText(std::time_t when);

// `when` in local time with its offset from UTC, in ISO 8601's extended form, to the second:
// "2026-12-30T14:05:07+01:00". Empty when the calendar holds no such time.
std::string IsoLocalTimeText(std::time_t when);

} // namespace wine_prefixes
