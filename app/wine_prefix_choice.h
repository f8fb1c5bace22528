// Which Wine prefix the program works on, settled before its main window opens: the one
// that holds the game, or the one the player picks when several do.
#pragma once

#include "wine_prefixes/settled_prefix.h"

#include <string>

namespace app {

// Finds the prefixes that hold the game, and the game's own folder the player pointed at
// before. One is used without a question; among several the player chooses in the prefix
// chooser, which offers the remembered choice first and remembers the new one (a choice
// that cannot be written down is asked again next time). With none, the chooser offers
// only to point at a folder; declined, the note says where the program looked. Nothing is in
// use until the caller puts the prefix, or the game folder, in use
// (platform::WinePrefixInUse, platform::GameFolderInUse).
wine_prefixes::SettledPrefix SettleWinePrefix(const wine_prefixes::PrefixSearch& search,
                                              const std::string& gameName);

} // namespace app
