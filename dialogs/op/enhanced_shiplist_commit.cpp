// The enhanced shiplist dialog's OK and Reset Defaults (Cancel is the framework's own:
// nothing stored, nothing written).
#include "dialogs/op/enhanced_shiplist_dlg.h"
#include "editing/messages.h"
#include "editing/number_text.h"
#include "editions/hull_odds.h"
#include "settings/mission_settings.h"

#include <string>

namespace dialogs::op {

void CEnhancedShiplistDlg::OnOK() {
    // The exchange cannot fail, so OK always closes the dialog, a failed save included.
    UpdateData(TRUE);

    // The sets are rebuilt from the boxes, so a bit without a row ends up clear.
    theSettings.ClearEnhHulls();
    theSettings.ClearEnhRoles();
    theSettings.SetEnhProductionAvailability(m_productionAvailability);
    for (std::size_t i = 0; i < kEnhancedHullCount; ++i) {
        if (m_hullChecks[i] != 0) {
            theSettings.SetEnhHull(kEnhancedHullRows[i].bit);
        }
    }
    for (std::size_t i = 0; i < kRoleCount; ++i) {
        if (m_roleChecks[i] != 0) {
            theSettings.SetEnhRole(kRoleRows[i].bit);
        }
    }
    // Every field counts, enabled or not, read whole. Only what the player typed is capped:
    // a field still holding the text the dialog put there stores the odds it showed, so a
    // stored 120 nobody touched is saved as 120.
    for (std::size_t i = 0; i < kEnhancedHullCount; ++i) {
        std::string text;
        m_hullOdds[i].GetWindowText(text);
        const int odds =
            m_hullOdds[i].GetModify() ? editing::OddsOfText(text) : editing::LeadingInteger(text);
        theSettings.SetEnhHullOdds(kEnhancedHullRows[i].oddsIndex, odds);
    }

    if (!theSettings.SaveEnhanced()) {
        MessageBox(editing::ErrorSavingMessage(GetLastError()).c_str());
    }
    // Ended last, so that a failure is reported over the dialog while it is still shown.
    EndDialog(IDOK);
}

void CEnhancedShiplistDlg::OnResetDefaults() {
    m_productionAvailability = kDefaultProductionAvailability;
    std::array<int, kEnhancedHullCount> odds{};
    for (std::size_t i = 0; i < kEnhancedHullCount; ++i) {
        m_hullChecks[i] = 1;
        odds[i] = edition::kDefaultEnhancedHullOdds[static_cast<std::size_t>(
            kEnhancedHullRows[i].oddsIndex)];
    }
    for (std::size_t i = 0; i < kRoleCount; ++i) {
        m_roleChecks[i] = kRoleRows[i].checkedByDefault ? 1 : 0;
    }
    ShowRows(odds);
}

} // namespace dialogs::op
