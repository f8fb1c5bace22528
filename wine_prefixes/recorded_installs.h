// The game's own folders that launchers record for the games they installed, for the player
// to confirm in the chooser: a launcher that only copies a game's files (Heroic's GOG games,
// Lutris's, Minigalaxy) often leaves no registry entry of the game in any prefix, so the search
// finds no prefix for it. Read only when the chooser is to be shown, never by the search itself.
#pragma once

#include "wine_prefixes/prefix_discovery.h"

#include <vector>

namespace wine_prefixes {

// The folders Heroic's lists of installed games (its GOG and Epic lists, natively and in its
// Flatpak), Lutris's database of games (pga.db's "directory", natively and in its Flatpak)
// and Minigalaxy's folder of games (~/GOG Games/<game>) record, each once and only
// when it holds the game's Assets/Scripts/scripts.ini; each a game folder
// (`isGameFolder`), named as its launcher names the game where it does. Only read.
std::vector<FoundPrefix> RecordedGameFolders(const PrefixSearch& search);

} // namespace wine_prefixes
