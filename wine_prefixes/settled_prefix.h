// Which Wine prefix a program works on, as far as it is settled without asking anyone: the
// prefixes that hold the game, the game's own folder the player pointed at before, the
// remembered choice among them, and where the program looked when none holds it. The window
// asks the player on top of this (app/wine_prefix_choice.h); the command line does not.
#pragma once

#include "wine_prefixes/prefix_discovery.h"

#include <string>
#include <vector>

namespace wine_prefixes {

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

// What the player may choose from: the prefixes the search found, then the game's own
// folder the player pointed at before, the remembered one first; the files the search
// passed over, and where the choice is remembered.
struct Candidates {
    std::vector<FoundPrefix> found;
    std::string remembered; // the path of the remembered one, when it is among them
    std::vector<std::string> passedOver;
    std::string file;
};
Candidates FindCandidates(const PrefixSearch& search, const std::string& gameName);

// Adds the game folders the launchers record, for the player to confirm, after those
// already among the candidates.
void AddRecordedGameFolders(const PrefixSearch& search, Candidates& candidates);

// The start settled on a prefix or on the game's own folder.
SettledPrefix SettledOn(const FoundPrefix& chosen);

// The prefixes that hold the game, in the order the chooser offers them, the remembered
// choice ("" when none of them is), and where the program looked (when none holds it).
struct GamePrefixes {
    std::vector<FoundPrefix> found;
    std::string remembered;
    std::string whereSought;
};
GamePrefixes ListGamePrefixes(const PrefixSearch& search, const std::string& gameName);

// As the window settles it (app::SettleWinePrefix), without asking, for the command line: among
// several prefixes the remembered one is settled; with none remembered, Cancelled (nobody chose),
// and no prefix.
SettledPrefix SettleWinePrefixWithoutAsking(const PrefixSearch& search,
                                            const std::string& gameName);

} // namespace wine_prefixes
