/*
 * Decides which Wine prefix a start works on. Every way in begins with the same search, and a
 * remembered choice counts only while it is among the prefixes found. One way asks the player when
 * several hold the game, the other settles for the remembered one or gives up.
 */
#include "app/wine_prefix_choice.h"

#include "dialogs/prefix_chooser_dlg.h"
#include "editions/edition.h"
#include "wine_prefixes/process_search.h"
#include "wine_prefixes/remembered_prefix.h"
#include "wine_prefixes/where_sought.h"

#include <utility>
#include <vector>

namespace app {

SettledPrefix SettleWinePrefix(const wine_prefixes::PrefixSearch& search,
                               const std::string& gameName) {
    wine_prefixes::PrefixSearchResult result = wine_prefixes::SearchGamePrefixes(search);
    std::vector<wine_prefixes::FoundPrefix>& found = result.found;
    if (found.empty()) {
        return {PrefixStart::NotFound, {}, wine_prefixes::WhereTheGameIsSought(result.passedOver)};
    }
    // A sole prefix is settled without reading or writing the remembered choice.
    if (found.size() == 1) {
        return {PrefixStart::Settled, found.front().path, {}};
    }
    const std::string file = wine_prefixes::RememberedPrefixFile(search);
    // Reordered before the chooser is built, so that the index it returns fits `found` as it now
    // stands.
    wine_prefixes::OfferFirst(found, wine_prefixes::RememberedPrefix(file, gameName));
    CPrefixChooserDlg chooser(found, gameName);
    // A negative choice counts as a cancel; cast to an unsigned index it would reach far outside
    // the list.
    if (chooser.DoModal() != IDOK || chooser.GetChoice() < 0) {
        return {PrefixStart::Cancelled, {}, {}};
    }
    const wine_prefixes::FoundPrefix& chosen = found[static_cast<std::size_t>(chooser.GetChoice())];
    wine_prefixes::RememberPrefix(file, gameName, chosen.path);
    return {PrefixStart::Settled, chosen.path, {}};
}

GamePrefixes FindGamePrefixes(const wine_prefixes::PrefixSearch& search,
                              const std::string& gameName) {
    wine_prefixes::PrefixSearchResult result = wine_prefixes::SearchGamePrefixes(search);
    GamePrefixes prefixes;
    prefixes.found = std::move(result.found);
    if (prefixes.found.empty()) {
        prefixes.whereSought = wine_prefixes::WhereTheGameIsSought(result.passedOver);
        return prefixes;
    }
    const std::string remembered =
        wine_prefixes::RememberedPrefix(wine_prefixes::RememberedPrefixFile(search), gameName);
    wine_prefixes::OfferFirst(prefixes.found, remembered);
    // The front is where a remembered prefix was put; if another path stands there, the remembered
    // one was not found and stays unreported.
    if (prefixes.found.front().path == remembered) {
        prefixes.remembered = remembered;
    }
    return prefixes;
}

SettledPrefix SettleWinePrefixWithoutAsking(const wine_prefixes::PrefixSearch& search,
                                            const std::string& gameName) {
    GamePrefixes prefixes = FindGamePrefixes(search, gameName);
    // Both cases leave the answer at the front. With nothing found, `remembered` is empty too, so
    // front() is not reached on an empty list.
    if (prefixes.found.size() == 1 || !prefixes.remembered.empty()) {
        return {PrefixStart::Settled, prefixes.found.front().path, {}};
    }
    if (prefixes.found.empty()) {
        return {PrefixStart::NotFound, {}, std::move(prefixes.whereSought)};
    }
    return {PrefixStart::Cancelled, {}, {}};
}

wine_prefixes::PrefixSearch ThisProgramsSearch() {
    return wine_prefixes::ThisProcessPrefixSearch(edition::theEdition.registryKey,
                                                  edition::theEdition.registryValue);
}

std::string ThisProgramsGame() {
    return std::string(edition::GameName(edition::theEdition));
}

} // namespace app
