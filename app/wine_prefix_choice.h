// Which Wine prefix the program works on, settled before its main window opens: the one
// that holds the game, or the one the player picks when several do.
#pragma once

#include "editions/edition.h"
#include "wine_prefixes/prefix_discovery.h"

#include <string>
#include <vector>

namespace app {

enum class PrefixStart {
    Settled,   // one prefix holds the game, or the player chose one: the program uses it
    NotFound,  // none holds it: the program goes on as before and its read error says so
    Cancelled, // the player chose none: the program ends without its main window
};

// What the start settled: whether the program goes on, the prefix it works on, and what
// the read error adds.
struct SettledPrefix {
    PrefixStart start = PrefixStart::NotFound;
    std::string prefix;     // empty: none, $WINEPREFIX or ~/.wine decide as before
    std::string searchNote; // with none found: where the program looked, else empty
    // The game's own folder the player pointed at, used without a prefix or registry entry
    // (platform::GameFolderInUse); empty: the registry names the game's folder.
    std::string gameFolder = {};
};

// Finds the prefixes that hold the game, and the game's own folder the player pointed at
// before. One is used without a question; among several the player chooses in the prefix
// chooser, which offers the remembered choice first and remembers the new one (a choice
// that cannot be written down is asked again next time). With none, the chooser offers
// only to point at a folder; declined, the note says where the program looked. Nothing is in
// use until the caller puts the prefix, or the game folder, in use
// (platform::WinePrefixInUse, platform::GameFolderInUse).
SettledPrefix SettleWinePrefix(const wine_prefixes::PrefixSearch& search,
                               const std::string& gameName);

// The prefixes that hold the game, in the order the chooser offers them, the remembered
// choice ("" when none of them is), and where the program looked (when none holds it).
struct GamePrefixes {
    std::vector<wine_prefixes::FoundPrefix> found;
    std::string remembered;
    std::string whereSought;
};
GamePrefixes FindGamePrefixes(const wine_prefixes::PrefixSearch& search,
                              const std::string& gameName);

// As SettleWinePrefix, without asking, for the command line: among several prefixes the
// remembered one is settled; with none remembered, Cancelled (nobody chose), and no prefix.
SettledPrefix SettleWinePrefixWithoutAsking(const wine_prefixes::PrefixSearch& search,
                                            const std::string& gameName);

// The search of this program: its edition's registry entry, this process's home folder and
// environment.
wine_prefixes::PrefixSearch ThisProgramsSearch(const edition::Edition& edition);

// The name of the game this program edits.
std::string ThisProgramsGame(const edition::Edition& edition);

} // namespace app
