// The OP main dialog's options and eras: how the initial display shows them, how OK
// stores them and what Reset Defaults puts in their place.
#include "dialogs/op/main_dlg.h"
#include "dialogs/op/option_defaults.h"
#include "editions/op.h"
#include "res/op/resource.h"
#include "settings/mission_settings.h"

namespace dialogs::op {

using namespace res::op;

namespace {

// The first checked radio button of first..last as 0, 1, 2, ...; `none` when none is.
int CheckedOffset(const CDialog& dialog, int first, int last, int none) {
    const int checked = dialog.GetCheckedRadioButton(first, last);
    return checked == 0 ? none : checked - first;
}

} // namespace

void CMainDlg::ShowOptions() {
    m_forceEraCreated = theSettings.GetForceEraCreated() ? 1 : 0;
    m_enhancedShiplist = theSettings.GetEnhancedShiplist() ? 1 : 0;
    m_x1OddsBoost = theSettings.GetX1OddsBoost() ? 1 : 0;
    m_fighterLoadouts = theSettings.GetFighterLoadouts() ? 1 : 0;
    static_cast<CButton*>(GetDlgItem(IDC_ENHANCED_SHIPLIST))->SetCheck(m_enhancedShiplist);
    OnEnhancedShiplistCheck();

    CheckRadioButton(IDC_ERA_EARLY, IDC_ERA_USE_GAMES,
                     IDC_ERA_EARLY + edition::op::EraOf(theSettings.GetEra()));
    CheckRadioButton(IDC_X1_NONE, IDC_X1_ADVANCED_ERA,
                     IDC_X1_NONE + edition::op::LateYearsOf(theSettings.GetX1EraSettings()));
}

void CMainDlg::StoreOptions() {
    theSettings.SetX1OddsBoost(m_x1OddsBoost == 1);
    theSettings.SetFighterLoadouts(m_fighterLoadouts == 1);
    theSettings.SetEnhancedShiplist(m_enhancedShiplist == 1);
    theSettings.SetForceEraCreated(m_forceEraCreated == 1);
}

void CMainDlg::StoreEra() {
    theSettings.SetEra(
        CheckedOffset(*this, IDC_ERA_EARLY, IDC_ERA_ADVANCED, edition::op::kEraUseGames));
    theSettings.SetX1EraSettings(
        CheckedOffset(*this, IDC_X1_NONE, IDC_X1_ADVANCED_ERA, edition::op::kLateYearsGenerate));
}

void CMainDlg::ResetOptions() {
    m_x1OddsBoost = kResetX1OddsBoost ? 1 : 0;
    m_fighterLoadouts = kResetFighterLoadouts ? 1 : 0;
    CheckRadioButton(IDC_ERA_EARLY, IDC_ERA_USE_GAMES, IDC_ERA_EARLY + kResetEra);
    CheckRadioButton(IDC_X1_NONE, IDC_X1_ADVANCED_ERA, IDC_X1_NONE + kResetLateYears);
    m_enhancedShiplist = kResetEnhancedShiplist ? 1 : 0;
    m_forceEraCreated = kResetForceEraCreated ? 1 : 0;
}

// The shared defaults, then the hull table follows the enhanced shiplist option, now off.
void CMainDlg::OnResetDefaults() {
    CMainDlgBase::OnResetDefaults();
    OnEnhancedShiplistCheck();
}

} // namespace dialogs::op
