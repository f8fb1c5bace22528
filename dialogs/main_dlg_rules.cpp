// The rules both main dialogs keep while they are open: race modes, the slider, and the
// enabling of the hull and monster odds.
#include "dialogs/main_dlg_base.h"
#include "dialogs/main_dlg_rows.h"
#include "editing/control_rules.h"
#include "editing/slider_mapping.h"
#include "settings/mission_settings.h"

#include <algorithm>

using namespace dialogs;

// Each race mode keeps its own races: the ticked races go into the set of the mode being
// left, and the checkboxes then show the set of the mode chosen.
void CMainDlgBase::OnSelchangeRaceMode() {
    UpdateData(TRUE);
    const std::vector<RaceCheck> races = RaceChecks();
    theSettings.ClearRaces();
    for (const RaceCheck& race : races) {
        if (*race.value == 1) {
            theSettings.SetRace(race.bit);
        }
    }
    if (m_raceMode == kSingle) {
        theSettings.SetType(0);
    } else if (m_raceMode == kMixed) {
        theSettings.SetType(1);
    }
    for (const RaceCheck& race : races) {
        *race.value = theSettings.IsRaceSet(race.bit) ? 1 : 0;
    }
    EnableMonsterOdds();
    UpdateData(FALSE);
}

// The slider moves itself; the multiplier follows it from the value the field shows, in
// steps of 0.01 and 0.1, within 0.5 and 3.
void CMainDlgBase::OnHScroll(UINT code, UINT position, CWnd* /*scrollBar*/) {
    UpdateData(TRUE);
    switch (code) {
    case TB_LINEUP:
        m_difficulty = std::max(m_difficulty - editing::kLineStep, editing::kMultiplierMin);
        break;
    case TB_LINEDOWN:
        m_difficulty = std::min(m_difficulty + editing::kLineStep, editing::kMultiplierMax);
        break;
    case TB_PAGEUP:
        m_difficulty = std::max(m_difficulty - editing::kPageStep, editing::kMultiplierMin);
        break;
    case TB_PAGEDOWN:
        m_difficulty = std::min(m_difficulty + editing::kPageStep, editing::kMultiplierMax);
        break;
    case TB_THUMBPOSITION:
    case TB_THUMBTRACK:
        // The message carries the position as a signed 16-bit value.
        m_difficulty = editing::MultiplierAt(static_cast<short>(position));
        break;
    case TB_TOP:
        m_difficulty = editing::kMultiplierMin;
        break;
    case TB_BOTTOM:
        m_difficulty = editing::kMultiplierMax;
        break;
    default:
        break;
    }
    UpdateData(FALSE);
}

void CMainDlgBase::OnHullCheck(int checkbox) {
    for (const HullRow& hull : kHullRows) {
        if (hull.checkbox == checkbox) {
            const bool ticked =
                static_cast<CButton*>(GetDlgItem(checkbox))->GetCheck() == BST_CHECKED;
            GetDlgItem(hull.oddsField)->EnableWindow(editing::HullOddsAvailable(ticked, true));
        }
    }
}

void CMainDlgBase::OnMonsterCheck() {
    UpdateData(TRUE);
    EnableMonsterOdds();
}

void CMainDlgBase::EnableMonsterOdds() {
    m_monsterOdds.EnableWindow(editing::MonsterOddsAvailable(m_monster == 1, m_raceMode == kMixed));
}
