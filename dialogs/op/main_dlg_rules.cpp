// The OP main dialog's own rules: the enabling of the hull table by the enhanced shiplist
// option, the radio buttons, the hull odds explanation and the enhanced shiplist dialog.
#include "dialogs/main_dlg_rows.h"
#include "dialogs/op/enhanced_shiplist_dlg.h"
#include "dialogs/op/main_dlg.h"
#include "editing/control_rules.h"
#include "res/op/resource.h"

namespace dialogs::op {

using namespace res::op;

namespace {

const char* const kAboutHullOddsCaption = "About Hull Odds";
const char* const kAboutHullOddsText =
    "Ships are chosen in a loop until no more BPV can be allocated. The loop is fixed: "
    "attempts to select a ship from the largest hull classes first, sorted down to smaller "
    "classes. At each hull class, the odds are used to decide if an attempt should be made "
    "or not.\n\n"
    "For example, battleships are first. If the odds are 5% here, then there's a 5% chance "
    "that there will be an attempt to select a battleship. It is still not garanteed.\n\n"
    "If there's still BPV to be used and all hull classes selected have been attempted, then "
    "the selection process loops to the beginning to try from the larger ships again. This "
    "process will continue until no more ships can be chosen with the remaining BPV. It is "
    "entirely possible to have made selections which generates no ships in-game.";

} // namespace

// With the enhanced shiplist settings in use, the hull table gives way to them.
void CMainDlg::OnEnhancedShiplistCheck() {
    const bool enhanced =
        static_cast<CButton*>(GetDlgItem(IDC_ENHANCED_SHIPLIST))->GetCheck() == BST_CHECKED;
    GetDlgItem(IDC_ENHANCED_SHIPLIST_OPTIONS)->EnableWindow(enhanced);
    for (const HullRow& hull : kHullRows) {
        auto* checkbox = static_cast<CButton*>(GetDlgItem(hull.checkbox));
        checkbox->EnableWindow(!enhanced);
        GetDlgItem(hull.oddsField)
            ->EnableWindow(
                editing::HullOddsAvailable(checkbox->GetCheck() == BST_CHECKED, !enhanced));
    }
}

// The radio buttons of each set are not grouped in the template: the dialog keeps them
// exclusive.
void CMainDlg::OnEraRadio(int radio) {
    CheckRadioButton(IDC_ERA_EARLY, IDC_ERA_USE_GAMES, radio);
}

void CMainDlg::OnX1Radio(int radio) {
    CheckRadioButton(IDC_X1_NONE, IDC_X1_ADVANCED_ERA, radio);
}

void CMainDlg::OnAboutHullOdds() {
    MessageBox(kAboutHullOddsText, kAboutHullOddsCaption, MB_OK);
}

// Without a parent of its own, the dialog is owned by the running one: the main window,
// which takes no input until it closes. Its result does not matter here.
void CMainDlg::OnEnhancedShiplistOptions() {
    CEnhancedShiplistDlg enhanced;
    enhanced.SetGameSearchNote(GameSearchNote());
    enhanced.DoModal();
}

} // namespace dialogs::op
