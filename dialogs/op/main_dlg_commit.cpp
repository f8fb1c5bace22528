// The main dialog's OK and Reset Defaults (Cancel is the framework's own: nothing saved).
#include "dialogs/messages.h"
#include "dialogs/number_text.h"
#include "dialogs/op/main_dlg.h"
#include "dialogs/op/main_dlg_bindings.h"
#include "editions/edition.h"
#include "res/op/resource.h"
#include "settings/mission_settings.h"

#include <string>

using namespace dialogs::op;

namespace {

// The first checked radio button of first..last as 0, 1, 2, ...; `none` when none is.
int CheckedOffset(const CDialog& dialog, int first, int last, int none) {
    const int checked = dialog.GetCheckedRadioButton(first, last);
    return checked == 0 ? none : checked - first;
}

constexpr int kEraUseGames = 4;
constexpr int kLateYearsGenerate = 1;
constexpr float kResetMultiplier = 1.7f;
constexpr int kResetSliderPosition = 70; // the position of 1.7
constexpr int kResetAiIntelligence = 2;  // "Admiral"

} // namespace

// An odds field's whole text. The field with the focus has not been left yet: it is capped
// as leaving it would cap it, so that Enter stores what a click on OK does (999 as 100, not
// as its low byte). Every other field holds what was loaded or what leaving it made of the
// typing, so a stored 120 the player never touched is saved as 120.
void CMainDlg::StoreOdds(int field, int oddsIndex) {
    std::string text;
    GetDlgItem(field)->GetWindowText(text);
    const int value = dialogs::LeadingInteger(text);
    theSettings.SetHullOdds(oddsIndex, field == FocusId() ? dialogs::CapOdds(value) : value);
}

void CMainDlg::OnOK() {
    UpdateData(TRUE);
    theSettings.SetMultiplier(m_difficulty);

    theSettings.ClearRaces();
    if (m_raceMode == kMixed) {
        theSettings.SetType(1);
    } else if (m_raceMode == kSingle) {
        theSettings.SetType(0);
    }
    for (const edition::RaceBit& race : edition::theEdition.raceBits) {
        if (this->*RaceCheck(race.checkbox) == 1) {
            theSettings.SetRace(race.bit);
        }
    }

    theSettings.SetX1OddsBoost(m_x1OddsBoost == 1);
    theSettings.SetFighterLoadouts(m_fighterLoadouts == 1);
    theSettings.SetEnhancedShiplist(m_enhancedShiplist == 1);
    theSettings.SetForceEraCreated(m_forceEraCreated == 1);

    // Every class's odds are stored, ticked or not, enabled or not.
    theSettings.ClearHulls();
    for (const HullRow& hull : kHullRows) {
        if (this->*hull.check == 1) {
            theSettings.SetHull(hull.bit);
        }
        StoreOdds(hull.oddsField, hull.oddsIndex);
    }
    StoreOdds(IDC_MONSTER_ODDS, kMonsterOddsIndex);

    theSettings.SetEra(CheckedOffset(*this, IDC_ERA_EARLY, IDC_ERA_ADVANCED, kEraUseGames));
    theSettings.SetX1EraSettings(
        CheckedOffset(*this, IDC_X1_NONE, IDC_X1_ADVANCED_ERA, kLateYearsGenerate));
    theSettings.SetUIType(m_aiIntelligence);

    // Saved before the race check: without a race the file holds the empty set, and the
    // dialog stays open for the user to choose one.
    if (!theSettings.Save()) {
        MessageBox(dialogs::ErrorSavingMessage(GetLastError()).c_str(), nullptr, MB_OK);
    }
    if (theSettings.GetRaces() != 0) {
        CDialog::OnOK();
    } else {
        MessageBox(dialogs::kNoRaceText, dialogs::kNoRaceCaption, MB_OK);
    }
}

// Puts the default settings into the controls; nothing is saved until OK.
void CMainDlg::OnResetDefaults() {
    m_difficulty = kResetMultiplier;
    m_aiIntelligence = kResetAiIntelligence;
    m_difficultySlider.SetPos(kResetSliderPosition);
    m_raceMode = kSingle;
    theSettings.SetType(0);

    for (const HullRow& hull : kHullRows) {
        this->*hull.check = 1;
    }
    for (const HullRow& hull : kHullRows) {
        CWnd* odds = GetDlgItem(hull.oddsField);
        odds->SetWindowText(std::to_string(hull.defaultOdds));
        odds->EnableWindow(TRUE);
    }
    m_monsterOdds.SetWindowText(std::to_string(kMonsterDefaultOdds));
    m_monsterOdds.EnableWindow(FALSE);

    for (const RaceRow& race : kRaceRows) {
        this->*race.check = race.checkedByReset ? 1 : 0;
    }
    m_x1OddsBoost = 1;
    m_fighterLoadouts = 1;
    CheckRadioButton(IDC_ERA_EARLY, IDC_ERA_USE_GAMES, IDC_ERA_USE_GAMES);
    CheckRadioButton(IDC_X1_NONE, IDC_X1_ADVANCED_ERA, IDC_X1_GENERATE);
    m_enhancedShiplist = 0;
    m_forceEraCreated = 0;

    UpdateData(FALSE);
    OnSelchangeRaceMode();
    OnEnhancedShiplistCheck();
}
