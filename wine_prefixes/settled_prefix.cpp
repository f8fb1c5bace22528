/*
 * Combines the prefix search with the player's remembered choice, and settles on one result when
 * that needs no question. FindCandidates moves the remembered choice to the front of the list;
 * ListGamePrefixes keeps that order, and SettleWinePrefixWithoutAsking relies on it by taking the
 * front entry.
 */
#include "wine_prefixes/settled_prefix.h"

#include "wine_prefixes/game_folder.h"
#include "wine_prefixes/recorded_installs.h"
#include "wine_prefixes/remembered_prefix.h"
#include "wine_prefixes/where_sought.h"

#include <algorithm>
#include <utility>

namespace wine_prefixes {

Candidates FindCandidates(const PrefixSearch& search, const std::string& gameName) {
    PrefixSearchResult result = SearchGamePrefixes(search);
    Candidates candidates{
        std::move(result.found), {}, std::move(result.passedOver), RememberedPrefixFile(search)};
    const std::string gameFolder = RememberedGameFolder(candidates.file, gameName);
    if (!gameFolder.empty()) {
        candidates.found.push_back({gameFolder, kGameFolderOrigin, gameFolder, {}, true});
    }
    // A remembered game folder goes before a remembered prefix, which is then not read.
    const std::string remembered =
        gameFolder.empty() ? RememberedPrefix(candidates.file, gameName) : gameFolder;
    OfferFirst(candidates.found, remembered);
    // A remembered prefix that the search no longer finds is not moved to the front, so
    // `remembered` stays empty and it is not settled on.
    if (!candidates.found.empty() && candidates.found.front().path == remembered) {
        candidates.remembered = remembered;
    }
    return candidates;
}

SettledPrefix SettledOn(const FoundPrefix& chosen) {
    if (chosen.isGameFolder) {
        return {PrefixStart::Settled, {}, {}, chosen.path};
    }
    return {PrefixStart::Settled, chosen.path, {}};
}

// Paths are compared as text, and an entry already listed keeps its place, origin and title.
void AddRecordedGameFolders(const PrefixSearch& search, Candidates& candidates) {
    for (FoundPrefix& recorded : RecordedGameFolders(search)) {
        const bool known =
            std::any_of(candidates.found.begin(), candidates.found.end(),
                        [&](const FoundPrefix& c) { return c.path == recorded.path; });
        if (!known) {
            candidates.found.push_back(std::move(recorded));
        }
    }
}

GamePrefixes ListGamePrefixes(const PrefixSearch& search, const std::string& gameName) {
    Candidates candidates = FindCandidates(search, gameName);
    GamePrefixes prefixes;
    prefixes.found = std::move(candidates.found);
    prefixes.remembered = std::move(candidates.remembered);
    // Only `found` and `remembered` were moved out above, so `passedOver` is still whole here.
    if (prefixes.found.empty()) {
        prefixes.whereSought = WhereTheGameIsSought(candidates.passedOver);
    }
    return prefixes;
}

SettledPrefix SettleWinePrefixWithoutAsking(const PrefixSearch& search,
                                            const std::string& gameName) {
    GamePrefixes prefixes = ListGamePrefixes(search, gameName);
    // A single candidate is settled even when it is not remembered. Two with none remembered fall
    // through to Cancelled.
    if (prefixes.found.size() == 1 || !prefixes.remembered.empty()) {
        return SettledOn(prefixes.found.front());
    }
    if (prefixes.found.empty()) {
        return {PrefixStart::NotFound, {}, std::move(prefixes.whereSought)};
    }
    return {PrefixStart::Cancelled, {}, {}};
}

} // namespace wine_prefixes
