// The main dialog's initial display: load the settings and show them.
#include "dialogs/messages.h"
#include "dialogs/number_text.h"
#include "dialogs/op/main_dlg.h"
#include "dialogs/op/main_dlg_bindings.h"
#include "editions/edition.h"
#include "res/op/resource.h"
#include "settings/mission_settings.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace dialogs::op;

BOOL CMainDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    for (const HullRow& hull : kHullRows) {
        static_cast<CEdit*>(GetDlgItem(hull.oddsField))->LimitText(dialogs::kOddsTextLimit);
    }
    m_monsterOdds.LimitText(dialogs::kOddsTextLimit);

    AddAboutItem();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    m_difficultySlider.SetRange(kSliderMin, kSliderMax, FALSE);
    m_difficultySlider.SetLineSize(1);
    m_difficultySlider.SetPageSize(10);

    if (!theSettings.Load()) {
        MessageBox(dialogs::ErrorReadingMessage(GetLastError()).c_str());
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
    for (const edition::RaceBit& race : edition::theEdition.raceBits) {
        this->*RaceCheck(race.checkbox) = theSettings.IsRaceSet(race.bit) ? 1 : 0;
    }
    for (const HullRow& hull : kHullRows) {
        GetDlgItem(hull.oddsField)
            ->SetWindowText(std::to_string(theSettings.GetHullOdds(hull.oddsIndex)));
    }
    m_monsterOdds.SetWindowText(std::to_string(theSettings.GetHullOdds(kMonsterOddsIndex)));
    EnableMonsterOdds();

    m_forceEraCreated = theSettings.GetForceEraCreated() ? 1 : 0;
    m_enhancedShiplist = theSettings.GetEnhancedShiplist() ? 1 : 0;
    m_x1OddsBoost = theSettings.GetX1OddsBoost() ? 1 : 0;
    m_fighterLoadouts = theSettings.GetFighterLoadouts() ? 1 : 0;
    static_cast<CButton*>(GetDlgItem(IDC_ENHANCED_SHIPLIST))->SetCheck(m_enhancedShiplist);
    OnEnhancedShiplistCheck();

    const int era = theSettings.GetEra();
    CheckRadioButton(IDC_ERA_EARLY, IDC_ERA_USE_GAMES,
                     era >= 0 && era <= 3 ? IDC_ERA_EARLY + era : IDC_ERA_USE_GAMES);
    const int lateYears = theSettings.GetX1EraSettings();
    CheckRadioButton(IDC_X1_NONE, IDC_X1_ADVANCED_ERA,
                     lateYears == 0 || lateYears == 2 || lateYears == 3 ? IDC_X1_NONE + lateYears
                                                                        : IDC_X1_GENERATE);

    m_aiIntelligence = theSettings.GetUIType();
    UpdateData(FALSE);
    OnSelchangeRaceMode();
    return TRUE;
}

void CMainDlg::ShowMultiplier(float multiplier) {
    // A stored multiplier that is no finite number has no text the mission script could
    // read back: show and keep the nearest end of the slider, or the usual 1.1.
    if (std::isnan(multiplier)) {
        multiplier = kMultiplierWhenNotANumber;
    } else if (std::isinf(multiplier)) {
        multiplier = multiplier > 0 ? kMultiplierMax : kMultiplierMin;
    }
    m_difficulty = multiplier;
    // The position is worked out in double precision from the float and truncated; the
    // slider keeps it within its range (held there first, so that no huge multiplier
    // overflows the conversion).
    const double position = std::trunc(static_cast<double>(m_difficulty) * 100.0 - 100.0);
    m_difficultySlider.SetPos(
        static_cast<int>(std::clamp(position, double{kSliderMin} - 1, double{kSliderMax} + 1)));
    m_difficultySlider.SetRange(kSliderMin, kSliderMax, TRUE);
}

void CMainDlg::EnableMonsterOdds() {
    m_monsterOdds.EnableWindow(m_monster == 1 && m_raceMode == kMixed);
}
