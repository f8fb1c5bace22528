#include "app/wine_prefix_choice.h"

#include "dialogs/prefix_chooser_dlg.h"
#include "editions/edition.h"
#include "wine_prefixes/game_folder.h"
#include "wine_prefixes/process_search.h"
#include "wine_prefixes/recorded_installs.h"
#include "wine_prefixes/remembered_prefix.h"
#include "wine_prefixes/where_sought.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace app {

namespace {

// What the player may choose from: the prefixes the search found, then the game's own
// folder the player pointed at before, the remembered one first.
struct Candidates {
    std::vector<wine_prefixes::FoundPrefix> found;
    std::string remembered; // the path of the remembered one, when it is among them
    std::vector<std::string> passedOver;
    std::string file; // where the choice is remembered
};

Candidates FindCandidates(const wine_prefixes::PrefixSearch& search, const std::string& gameName) {
    wine_prefixes::PrefixSearchResult result = wine_prefixes::SearchGamePrefixes(search);
    Candidates candidates{std::move(result.found),
                          {},
                          std::move(result.passedOver),
                          wine_prefixes::RememberedPrefixFile(search)};
    const std::string gameFolder = wine_prefixes::RememberedGameFolder(candidates.file, gameName);
    if (!gameFolder.empty()) {
        candidates.found.push_back(
            {gameFolder, wine_prefixes::kGameFolderOrigin, gameFolder, {}, true});
    }
    const std::string remembered = gameFolder.empty()
                                       ? wine_prefixes::RememberedPrefix(candidates.file, gameName)
                                       : gameFolder;
    wine_prefixes::OfferFirst(candidates.found, remembered);
    if (!candidates.found.empty() && candidates.found.front().path == remembered) {
        candidates.remembered = remembered;
    }
    return candidates;
}

SettledPrefix SettledOn(const wine_prefixes::FoundPrefix& chosen) {
    if (chosen.isGameFolder) {
        return {PrefixStart::Settled, {}, {}, chosen.path};
    }
    return {PrefixStart::Settled, chosen.path, {}};
}

} // namespace

// Adds the game folders the launchers record, for the player to confirm, after those
// already among the candidates.
void AddRecordedGameFolders(const wine_prefixes::PrefixSearch& search, Candidates& candidates) {
    for (wine_prefixes::FoundPrefix& recorded : wine_prefixes::RecordedGameFolders(search)) {
        const bool known = std::any_of(
            candidates.found.begin(), candidates.found.end(),
            [&](const wine_prefixes::FoundPrefix& c) { return c.path == recorded.path; });
        if (!known) {
            candidates.found.push_back(std::move(recorded));
        }
    }
}

SettledPrefix SettleWinePrefix(const wine_prefixes::PrefixSearch& search,
                               const std::string& gameName) {
    Candidates candidates = FindCandidates(search, gameName);
    std::vector<wine_prefixes::FoundPrefix>& found = candidates.found;
    if (found.size() == 1) {
        return SettledOn(found.front());
    }
    // The player is asked: the launchers' records of where they installed the game join
    // the question, never a choice made without it.
    const bool noneFound = found.empty();
    AddRecordedGameFolders(search, candidates);
    CPrefixChooserDlg chooser(found, gameName, search.registryKey, search.registryValue);
    const bool chose = chooser.DoModal() == IDOK;
    if (chose && chooser.ChosenFolder()) {
        wine_prefixes::RememberChoice(candidates.file, gameName, *chooser.ChosenFolder());
        return SettledOn(*chooser.ChosenFolder());
    }
    if (chose && chooser.GetChoice() >= 0) {
        const wine_prefixes::FoundPrefix& chosen =
            found[static_cast<std::size_t>(chooser.GetChoice())];
        wine_prefixes::RememberChoice(candidates.file, gameName, chosen);
        return SettledOn(chosen);
    }
    if (noneFound) {
        // Declined: the window opens all the same, and its read error says where it looked.
        return {
            PrefixStart::NotFound, {}, wine_prefixes::WhereTheGameIsSought(candidates.passedOver)};
    }
    return {PrefixStart::Cancelled, {}, {}};
}

GamePrefixes FindGamePrefixes(const wine_prefixes::PrefixSearch& search,
                              const std::string& gameName) {
    Candidates candidates = FindCandidates(search, gameName);
    GamePrefixes prefixes;
    prefixes.found = std::move(candidates.found);
    prefixes.remembered = std::move(candidates.remembered);
    if (prefixes.found.empty()) {
        prefixes.whereSought = wine_prefixes::WhereTheGameIsSought(candidates.passedOver);
    }
    return prefixes;
}

SettledPrefix SettleWinePrefixWithoutAsking(const wine_prefixes::PrefixSearch& search,
                                            const std::string& gameName) {
    GamePrefixes prefixes = FindGamePrefixes(search, gameName);
    if (prefixes.found.size() == 1 || !prefixes.remembered.empty()) {
        return SettledOn(prefixes.found.front());
    }
    if (prefixes.found.empty()) {
        return {PrefixStart::NotFound, {}, std::move(prefixes.whereSought)};
    }
    return {PrefixStart::Cancelled, {}, {}};
}

wine_prefixes::PrefixSearch ThisProgramsSearch(const edition::Edition& edition) {
    return wine_prefixes::ThisProcessPrefixSearch(edition.registryKey, edition.registryValue);
}

std::string ThisProgramsGame(const edition::Edition& edition) {
    return std::string(edition::GameName(edition));
}

} // namespace app
