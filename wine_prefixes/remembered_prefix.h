// The Wine prefix the player chose for a game when several hold it, or the game's own folder
// the player pointed at, kept for the next start in the user's configuration folder
// ($XDG_CONFIG_HOME/quellmark/, else ~/.config/quellmark/), one section per game.
#pragma once

#include "platform/win32.h"
#include "wine_prefixes/prefix_discovery.h"

#include <string>
#include <vector>

namespace wine_prefixes {

// The file the choices are kept in; empty when there is no configuration folder (no
// absolute home or $XDG_CONFIG_HOME).
std::string RememberedPrefixFile(const PrefixSearch& search);

// The prefix remembered for `game`; empty when there is none.
std::string RememberedPrefix(const std::string& file, const std::string& game);

// Remembers `prefix` for `game`, making the configuration folder (private to the user)
// when it is missing; the file is written as every settings file is, safely. Returns 0 or
// the Win32 error number.
DWORD RememberPrefix(const std::string& file, const std::string& game, const std::string& prefix);

// The game's own folder the player pointed at for `game` (no prefix needed), when it still
// holds the game; empty when there is none.
std::string RememberedGameFolder(const std::string& file, const std::string& game);

// Remembers the player's choice for `game`: a prefix, or the game's own folder
// (`chosen.isGameFolder`), forgetting the other kind. Returns 0 or the Win32 error number.
DWORD RememberChoice(const std::string& file, const std::string& game, const FoundPrefix& chosen);

// Moves the remembered prefix to the front when it is among those found; the others keep
// their order.
void OfferFirst(std::vector<FoundPrefix>& found, const std::string& remembered);

} // namespace wine_prefixes
