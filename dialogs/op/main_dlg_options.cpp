// The OP main dialog's options and eras: how the dialog shows them from a record, how OK
// stores them, and its part of Reset Defaults.
#include "dialogs/op/main_dlg.h"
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

void CMainDlg::ShowOptions(const CMissionSettings& settings) {
    m_forceEraCreated = settings.GetForceEraCreated() ? 1 : 0;
    m_enhancedShiplist = settings.GetEnhancedShiplist() ? 1 : 0;
    m_x1OddsBoost = settings.GetX1OddsBoost() ? 1 : 0;
    m_fighterLoadouts = settings.GetFighterLoadouts() ? 1 : 0;
    static_cast<CButton*>(GetDlgItem(IDC_ENHANCED_SHIPLIST))->SetCheck(m_enhancedShiplist);
    OnEnhancedShiplistCheck();

    CheckRadioButton(IDC_ERA_EARLY, IDC_ERA_USE_GAMES,
                     IDC_ERA_EARLY + edition::op::EraOf(settings.GetEra()));
    CheckRadioButton(IDC_X1_NONE, IDC_X1_ADVANCED_ERA,
                     IDC_X1_NONE + edition::op::LateYearsOf(settings.GetX1EraSettings()));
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

// The shared defaults, then the hull table follows the enhanced shiplist option, now off.
void CMainDlg::OnResetDefaults() {
    CMainDlgBase::OnResetDefaults();
    OnEnhancedShiplistCheck();
}

} // namespace dialogs::op
