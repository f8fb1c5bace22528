#include "app/wine_prefix_choice.h"

#include "dialogs/prefix_chooser_dlg.h"
#include "wine_prefixes/remembered_prefix.h"
#include "wine_prefixes/where_sought.h"

#include <vector>

namespace app {

using wine_prefixes::PrefixStart;
using wine_prefixes::SettledPrefix;

SettledPrefix SettleWinePrefix(const wine_prefixes::PrefixSearch& search,
                               const std::string& gameName) {
    wine_prefixes::Candidates candidates = wine_prefixes::FindCandidates(search, gameName);
    std::vector<wine_prefixes::FoundPrefix>& found = candidates.found;
    if (found.size() == 1) {
        return wine_prefixes::SettledOn(found.front());
    }
    // The player is asked: the launchers' records of where they installed the game join
    // the question, never a choice made without it.
    const bool noneFound = found.empty();
    wine_prefixes::AddRecordedGameFolders(search, candidates);
    CPrefixChooserDlg chooser(found, gameName, search.registryKey, search.registryValue);
    const bool chose = chooser.DoModal() == IDOK;
    if (chose && chooser.ChosenFolder()) {
        wine_prefixes::RememberChoice(candidates.file, gameName, *chooser.ChosenFolder());
        return wine_prefixes::SettledOn(*chooser.ChosenFolder());
    }
    if (chose && chooser.GetChoice() >= 0) {
        const wine_prefixes::FoundPrefix& chosen =
            found[static_cast<std::size_t>(chooser.GetChoice())];
        wine_prefixes::RememberChoice(candidates.file, gameName, chosen);
        return wine_prefixes::SettledOn(chosen);
    }
    if (noneFound) {
        // Declined: the window opens all the same, and its read error says where it looked.
        return {
            PrefixStart::NotFound, {}, wine_prefixes::WhereTheGameIsSought(candidates.passedOver)};
    }
    return {PrefixStart::Cancelled, {}, {}};
}

} // namespace app
