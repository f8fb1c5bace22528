// The main dialog's rules while it is open: race modes, the slider, the enabling of the
// hull table, the radio buttons, the hull odds explanation and the enhanced shiplist
// dialog.
#include "dialogs/op/enhanced_shiplist_dlg.h"
#include "dialogs/op/main_dlg.h"
#include "dialogs/op/main_dlg_bindings.h"
#include "editions/edition.h"
#include "res/op/resource.h"
#include "settings/mission_settings.h"

#include <algorithm>

using namespace dialogs::op;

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

// Each race mode keeps its own races: the ticked races go into the set of the mode being
// left, and the checkboxes then show the set of the mode chosen.
void CMainDlg::OnSelchangeRaceMode() {
    UpdateData(TRUE);
    theSettings.ClearRaces();
    for (const edition::RaceBit& race : edition::theEdition.raceBits) {
        if (this->*RaceCheck(race.checkbox) == 1) {
            theSettings.SetRace(race.bit);
        }
    }
    if (m_raceMode == kSingle) {
        theSettings.SetType(0);
    } else if (m_raceMode == kMixed) {
        theSettings.SetType(1);
    }
    for (const edition::RaceBit& race : edition::theEdition.raceBits) {
        this->*RaceCheck(race.checkbox) = theSettings.IsRaceSet(race.bit) ? 1 : 0;
    }
    EnableMonsterOdds();
    UpdateData(FALSE);
}

// The slider moves itself; the multiplier follows it from the value the field shows, in
// steps of 0.01 and 0.1, within 0.5 and 3.
void CMainDlg::OnHScroll(UINT code, UINT position, CWnd* /*scrollBar*/) {
    UpdateData(TRUE);
    const float thumb = static_cast<float>(static_cast<short>(position)) / 100.0f + 1.0f;
    switch (code) {
    case TB_LINEUP:
        m_difficulty = std::max(m_difficulty - 0.01f, kMultiplierMin);
        break;
    case TB_LINEDOWN:
        m_difficulty = std::min(m_difficulty + 0.01f, kMultiplierMax);
        break;
    case TB_PAGEUP:
        m_difficulty = std::max(m_difficulty - 0.1f, kMultiplierMin);
        break;
    case TB_PAGEDOWN:
        m_difficulty = std::min(m_difficulty + 0.1f, kMultiplierMax);
        break;
    case TB_THUMBPOSITION:
    case TB_THUMBTRACK:
        m_difficulty = thumb;
        break;
    case TB_TOP:
        m_difficulty = kMultiplierMin;
        break;
    case TB_BOTTOM:
        m_difficulty = kMultiplierMax;
        break;
    default:
        break;
    }
    UpdateData(FALSE);
}

void CMainDlg::OnHullCheck(int checkbox) {
    for (const HullRow& hull : kHullRows) {
        if (hull.checkbox == checkbox) {
            const bool ticked =
                static_cast<CButton*>(GetDlgItem(checkbox))->GetCheck() == BST_CHECKED;
            GetDlgItem(hull.oddsField)->EnableWindow(ticked);
        }
    }
}

void CMainDlg::OnMonsterCheck() {
    UpdateData(TRUE);
    EnableMonsterOdds();
}

// With the enhanced shiplist settings in use, the hull table gives way to them.
void CMainDlg::OnEnhancedShiplistCheck() {
    const bool enhanced =
        static_cast<CButton*>(GetDlgItem(IDC_ENHANCED_SHIPLIST))->GetCheck() == BST_CHECKED;
    GetDlgItem(IDC_ENHANCED_SHIPLIST_OPTIONS)->EnableWindow(enhanced);
    for (const HullRow& hull : kHullRows) {
        auto* checkbox = static_cast<CButton*>(GetDlgItem(hull.checkbox));
        checkbox->EnableWindow(!enhanced);
        GetDlgItem(hull.oddsField)->EnableWindow(!enhanced && checkbox->GetCheck() == BST_CHECKED);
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
    enhanced.DoModal();
}
