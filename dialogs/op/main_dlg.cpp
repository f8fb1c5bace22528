#include "dialogs/op/main_dlg.h"

#include "editing/op/resets.h"
#include "res/op/resource.h"
#include "res/op/templates.h"
#include "res/string_table.h"

namespace dialogs::op {

using namespace res::op;

namespace {

// Commands of the OP dialog's own controls; every other command goes to what both main
// dialogs handle.
const ui::CommandEntry<CMainDlg> kCommands[] = {
    {IDC_ENHANCED_SHIPLIST, BN_CLICKED, &CMainDlg::OnEnhancedShiplistCheck},
    {IDC_ENHANCED_SHIPLIST_OPTIONS, BN_CLICKED, &CMainDlg::OnEnhancedShiplistOptions},
    {IDC_ABOUT_HULL_ODDS, BN_CLICKED, &CMainDlg::OnAboutHullOdds},
};

// Commands of a range of controls, whose handler is told which control it was.
const ui::RangeCommandEntry<CMainDlg> kRangeCommands[] = {
    {IDC_ERA_EARLY, IDC_ERA_USE_GAMES, BN_CLICKED, &CMainDlg::OnEraRadio},
    {IDC_X1_NONE, IDC_X1_ADVANCED_ERA, BN_CLICKED, &CMainDlg::OnX1Radio},
};

} // namespace

CMainDlg::CMainDlg(CWnd* parent)
    : CMainDlgBase(res::op::kMainDialog, res::op::kAboutDialog, res::LoadString,
                   editing::op::kResets, parent) {}

BOOL CMainDlg::OnCommand(int id, int code) {
    if (ui::DispatchCommand<CMainDlg>(*this, kCommands, id, code) ||
        ui::DispatchRangeCommand<CMainDlg>(*this, kRangeCommands, id, code)) {
        return TRUE;
    }
    return CMainDlgBase::OnCommand(id, code);
}

} // namespace dialogs::op
