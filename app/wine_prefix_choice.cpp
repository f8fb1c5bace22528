#include "app/wine_prefix_choice.h"

#include "app/where_the_game_is_sought.h"
#include "dialogs/messages.h"
#include "dialogs/prefix_chooser_dlg.h"
#include "editions/edition.h"
#include "platform/wine_paths.h"
#include "wine_prefixes/process_search.h"
#include "wine_prefixes/remembered_prefix.h"

#include <utility>
#include <vector>

namespace app {

PrefixStart SettleWinePrefix(const wine_prefixes::PrefixSearch& search,
                             const std::string& gameName) {
    wine_prefixes::PrefixSearchResult result = wine_prefixes::SearchGamePrefixes(search);
    std::vector<wine_prefixes::FoundPrefix>& found = result.found;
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
    const std::string file = wine_prefixes::RememberedPrefixFile(search);
    wine_prefixes::OfferFirst(found, wine_prefixes::RememberedPrefix(file, gameName));
    CPrefixChooserDlg chooser(found, gameName);
    if (chooser.DoModal() != IDOK || chooser.GetChoice() < 0) {
        platform::UseWinePrefix("");
        return PrefixStart::Cancelled;
    }
    const wine_prefixes::FoundPrefix& chosen = found[static_cast<std::size_t>(chooser.GetChoice())];
    platform::UseWinePrefix(chosen.path);
    wine_prefixes::RememberPrefix(file, gameName, chosen.path);
    return PrefixStart::Settled;
}

GamePrefixes FindGamePrefixes(const wine_prefixes::PrefixSearch& search,
                              const std::string& gameName) {
    wine_prefixes::PrefixSearchResult result = wine_prefixes::SearchGamePrefixes(search);
    GamePrefixes prefixes;
    prefixes.found = std::move(result.found);
    if (prefixes.found.empty()) {
        prefixes.whereSought = WhereTheGameIsSought(result.passedOver);
        return prefixes;
    }
    const std::string remembered =
        wine_prefixes::RememberedPrefix(wine_prefixes::RememberedPrefixFile(search), gameName);
    wine_prefixes::OfferFirst(prefixes.found, remembered);
    if (prefixes.found.front().path == remembered) {
        prefixes.remembered = remembered;
    }
    return prefixes;
}

PrefixStart SettleWinePrefixWithoutAsking(const wine_prefixes::PrefixSearch& search,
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

wine_prefixes::PrefixSearch ThisProgramsSearch() {
    return wine_prefixes::ThisProcessPrefixSearch(edition::theEdition.registryKey,
                                                  edition::theEdition.registryValue);
}

std::string ThisProgramsGame() {
    return std::string(edition::GameName(edition::theEdition));
}

} // namespace app
