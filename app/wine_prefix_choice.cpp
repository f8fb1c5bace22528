#include "app/wine_prefix_choice.h"

#include "app/where_the_game_is_sought.h"
#include "dialogs/messages.h"
#include "dialogs/prefix_chooser_dlg.h"
#include "editions/edition.h"
#include "platform/remembered_prefix.h"
#include "platform/wine_paths.h"

#include <utility>
#include <vector>

namespace app {

PrefixStart SettleWinePrefix(const platform::PrefixSearch& search, const std::string& gameName) {
    platform::PrefixSearchResult result = platform::SearchGamePrefixes(search);
    std::vector<platform::FoundPrefix>& found = result.found;
    if (found.empty()) {
        platform::UseWinePrefix("");
        dialogs::SetGameSearchNote(WhereTheGameIsSought(result.passedOver));
        return PrefixStart::NotFound;
    }
    dialogs::SetGameSearchNote("");
    if (found.size() == 1) {
        platform::UseWinePrefix(found.front().path);
        return PrefixStart::Settled;
    }
    const std::string file = platform::RememberedPrefixFile(search);
    platform::OfferFirst(found, platform::RememberedPrefix(file, gameName));
    CPrefixChooserDlg chooser(found, gameName);
    if (chooser.DoModal() != IDOK || chooser.GetChoice() < 0) {
        platform::UseWinePrefix("");
        return PrefixStart::Cancelled;
    }
    const platform::FoundPrefix& chosen = found[static_cast<std::size_t>(chooser.GetChoice())];
    platform::UseWinePrefix(chosen.path);
    platform::RememberPrefix(file, gameName, chosen.path);
    return PrefixStart::Settled;
}

GamePrefixes FindGamePrefixes(const platform::PrefixSearch& search, const std::string& gameName) {
    platform::PrefixSearchResult result = platform::SearchGamePrefixes(search);
    GamePrefixes prefixes;
    prefixes.found = std::move(result.found);
    if (prefixes.found.empty()) {
        prefixes.whereSought = WhereTheGameIsSought(result.passedOver);
        return prefixes;
    }
    const std::string remembered =
        platform::RememberedPrefix(platform::RememberedPrefixFile(search), gameName);
    platform::OfferFirst(prefixes.found, remembered);
    if (prefixes.found.front().path == remembered) {
        prefixes.remembered = remembered;
    }
    return prefixes;
}

PrefixStart SettleWinePrefixWithoutAsking(const platform::PrefixSearch& search,
                                          const std::string& gameName) {
    const GamePrefixes prefixes = FindGamePrefixes(search, gameName);
    dialogs::SetGameSearchNote(prefixes.whereSought);
    if (prefixes.found.size() == 1 || !prefixes.remembered.empty()) {
        platform::UseWinePrefix(prefixes.found.front().path);
        return PrefixStart::Settled;
    }
    platform::UseWinePrefix("");
    return prefixes.found.empty() ? PrefixStart::NotFound : PrefixStart::Cancelled;
}

platform::PrefixSearch ThisProgramsSearch() {
    return platform::ThisProcessPrefixSearch(edition::theEdition.registryKey,
                                             edition::theEdition.registryValue);
}

std::string ThisProgramsGame() {
    return std::string(edition::GameName(edition::theEdition));
}

} // namespace app
