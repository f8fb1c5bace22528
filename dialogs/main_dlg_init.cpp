// The main dialog's display of a record: when it opens (the settings loaded), and after
// Reset Defaults.
#include "dialogs/main_dlg_base.h"
#include "dialogs/main_dlg_rows.h"
#include "editing/messages.h"
#include "editing/number_text.h"
#include "editing/slider_mapping.h"
#include "editions/hull_odds.h"
#include "res/main_dialog_ids.h"
#include "settings/mission_settings.h"

#include <string>

using namespace dialogs;

BOOL CMainDlgBase::OnInitDialog() {
    CDialog::OnInitDialog();

    for (const HullRow& hull : kHullRows) {
        static_cast<CEdit*>(GetDlgItem(hull.oddsField))->LimitText(editing::kOddsTextLimit);
    }
    m_monsterOdds.LimitText(editing::kOddsTextLimit);

    AddAboutItem();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    m_difficultySlider.SetRange(editing::kSliderMin, editing::kSliderMax, FALSE);
    m_difficultySlider.SetLineSize(editing::kSliderLineSize);
    m_difficultySlider.SetPageSize(editing::kSliderPageSize);

    if (!theSettings.Load()) {
        MessageBox(editing::ErrorReadingMessage(GetLastError(), m_gameSearchNote).c_str());
        return FALSE;
    }

    ShowSettings(theSettings);
    UpdateData(FALSE);
    OnSelchangeRaceMode();
    return TRUE;
}

void CMainDlgBase::ShowSettings(const CMissionSettings& settings) {
    ShowMultiplier(settings.GetMultiplier());
    m_raceMode = settings.GetType() != 0 ? kMixed : kSingle;

    for (const HullRow& hull : kHullRows) {
        this->*hull.check = settings.IsHullSet(hull.bit) ? 1 : 0;
    }
    for (const HullRow& hull : kHullRows) {
        static_cast<CButton*>(GetDlgItem(hull.checkbox))->SetCheck(this->*hull.check);
        GetDlgItem(hull.oddsField)->EnableWindow(this->*hull.check == 1);
    }
    for (const RaceCheck& race : RaceChecks()) {
        *race.value = settings.IsRaceSet(race.bit) ? 1 : 0;
    }
    for (const HullRow& hull : kHullRows) {
        GetDlgItem(hull.oddsField)
            ->SetWindowText(std::to_string(settings.GetHullOdds(hull.oddsIndex)));
    }
    m_monsterOdds.SetWindowText(std::to_string(settings.GetHullOdds(edition::kMonsterOddsIndex)));
    EnableMonsterOdds();

    ShowOptions(settings);

    m_aiIntelligence = settings.GetUIType();
}

void CMainDlgBase::ShowMultiplier(float multiplier) {
    m_difficulty = editing::ShownMultiplier(multiplier);
    m_difficultySlider.SetPos(editing::PositionOf(m_difficulty));
    m_difficultySlider.SetRange(editing::kSliderMin, editing::kSliderMax, TRUE);
}
