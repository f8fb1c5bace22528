// The main dialog's OK and Reset Defaults (Cancel is the framework's own: nothing saved).
#include "dialogs/main_dlg_base.h"
#include "dialogs/main_dlg_rows.h"
#include "editing/messages.h"
#include "editing/number_text.h"
#include "editing/reset_defaults.h"
#include "editing/slider_mapping.h"
#include "editions/hull_odds.h"
#include "res/main_dialog_ids.h"
#include "settings/mission_settings.h"

#include <string>

using namespace dialogs;
using edition::kMonsterOddsIndex;

// An odds field's whole text. The field with the focus has not been left yet: it is capped
// as leaving it would cap it, so that Enter stores what a click on OK does (999 as 100, not
// as its low byte). Every other field holds what was loaded or what leaving it made of the
// typing, so a stored 120 the player never touched is saved as 120.
void CMainDlgBase::StoreOdds(int field, int oddsIndex) {
    std::string text;
    GetDlgItem(field)->GetWindowText(text);
    const int value = editing::LeadingInteger(text);
    theSettings.SetHullOdds(oddsIndex, field == FocusId() ? editing::CapOdds(value) : value);
}

void CMainDlgBase::OnOK() {
    UpdateData(TRUE);
    theSettings.SetMultiplier(m_difficulty);

    theSettings.ClearRaces();
    if (m_raceMode == kMixed) {
        theSettings.SetType(1);
    } else if (m_raceMode == kSingle) {
        theSettings.SetType(0);
    }
    for (const RaceCheck& race : RaceChecks()) {
        if (*race.value == 1) {
            theSettings.SetRace(race.bit);
        }
    }

    StoreOptions();

    // Every class's odds are stored, ticked or not, enabled or not.
    theSettings.ClearHulls();
    for (const HullRow& hull : kHullRows) {
        if (this->*hull.check == 1) {
            theSettings.SetHull(hull.bit);
        }
        StoreOdds(hull.oddsField, hull.oddsIndex);
    }
    StoreOdds(IDC_MONSTER_ODDS, kMonsterOddsIndex);

    StoreEra();
    theSettings.SetUIType(m_aiIntelligence);

    // Saved before the race check: without a race the file holds the empty set, and the
    // dialog stays open for the user to choose one.
    if (!theSettings.Save()) {
        MessageBox(editing::ErrorSavingMessage(GetLastError()).c_str(), nullptr, MB_OK);
    }
    if (theSettings.GetRaces() != 0) {
        CDialog::OnOK();
    } else {
        MessageBox(editing::kNoRaceText, editing::kNoRaceCaption, MB_OK);
    }
}

// Puts the default settings into the controls; nothing is saved until OK.
// What Reset Defaults stores (editing::ResetDefaults, which the command line's --reset
// stores too), shown as the dialog shows a record: the record itself keeps its values until
// OK, but for the race mode, which the race accessors follow.
void CMainDlgBase::OnResetDefaults() {
    CMissionSettings defaults = theSettings;
    editing::ResetDefaults(defaults, m_resets);
    theSettings.SetType(defaults.GetTypeWord());
    ShowSettings(defaults);
    UpdateData(FALSE);
    OnSelchangeRaceMode();
}
