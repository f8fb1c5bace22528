// The main dialog's initial display: load the settings and show them.
#include "dialogs/main_dlg_base.h"
#include "dialogs/main_dlg_rows.h"
#include "dialogs/messages.h"
#include "dialogs/number_text.h"
#include "dialogs/slider_mapping.h"
#include "editions/hull_odds.h"
#include "res/main_dialog_ids.h"
#include "settings/mission_settings.h"

#include <string>

using namespace dialogs;

BOOL CMainDlgBase::OnInitDialog() {
    CDialog::OnInitDialog();

    for (const HullRow& hull : kHullRows) {
        static_cast<CEdit*>(GetDlgItem(hull.oddsField))->LimitText(kOddsTextLimit);
    }
    m_monsterOdds.LimitText(kOddsTextLimit);

    AddAboutItem();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    m_difficultySlider.SetRange(kSliderMin, kSliderMax, FALSE);
    m_difficultySlider.SetLineSize(kSliderLineSize);
    m_difficultySlider.SetPageSize(kSliderPageSize);

    if (!theSettings.Load()) {
        MessageBox(ErrorReadingMessage(GetLastError(), m_gameSearchNote).c_str());
        return FALSE;
    }

    ShowMultiplier(theSettings.GetMultiplier());
    m_raceMode = theSettings.GetType() != 0 ? kMixed : kSingle;

    for (const HullRow& hull : kHullRows) {
        this->*hull.check = theSettings.IsHullSet(hull.bit) ? 1 : 0;
    }
    for (const HullRow& hull : kHullRows) {
        static_cast<CButton*>(GetDlgItem(hull.checkbox))->SetCheck(this->*hull.check);
        GetDlgItem(hull.oddsField)->EnableWindow(this->*hull.check == 1);
    }
    for (const RaceCheck& race : RaceChecks()) {
        *race.value = theSettings.IsRaceSet(race.bit) ? 1 : 0;
    }
    for (const HullRow& hull : kHullRows) {
        GetDlgItem(hull.oddsField)
            ->SetWindowText(std::to_string(theSettings.GetHullOdds(hull.oddsIndex)));
    }
    m_monsterOdds.SetWindowText(
        std::to_string(theSettings.GetHullOdds(edition::kMonsterOddsIndex)));
    EnableMonsterOdds();

    ShowOptions();

    m_aiIntelligence = theSettings.GetUIType();
    UpdateData(FALSE);
    OnSelchangeRaceMode();
    return TRUE;
}

void CMainDlgBase::ShowMultiplier(float multiplier) {
    m_difficulty = ShownMultiplier(multiplier);
    m_difficultySlider.SetPos(PositionOf(m_difficulty));
    m_difficultySlider.SetRange(kSliderMin, kSliderMax, TRUE);
}
