// The commands both main dialogs handle, and the making of either dialog.
#include "dialogs/main_dlg_base.h"

#include "res/main_dialog_ids.h"

namespace dialogs {
namespace {

using B = CMainDlgBase;

// Commands with handlers of their own; every other command goes to the framework.
const ui::CommandEntry<CMainDlgBase> kCommands[] = {
    {IDC_RACE_MODE, CBN_SELCHANGE, &B::OnSelchangeRaceMode},
    {IDC_MONSTER, BN_CLICKED, &B::OnMonsterCheck},
    {IDC_RESET_DEFAULTS, BN_CLICKED, &B::OnResetDefaults},
};

// The hull checkboxes share one handler, which is told which one it was.
const ui::RangeCommandEntry<CMainDlgBase> kRangeCommands[] = {
    {IDC_FRIGATE, IDC_BATTLESHIP, BN_CLICKED, &B::OnHullCheck},
};

} // namespace
} // namespace dialogs

using namespace dialogs;

CMainDlgBase::CMainDlgBase(const ui::DialogTemplate& mainDialog, const ui::DialogTemplate& aboutBox,
                           StringTable strings, const editing::EditionResets& resets, CWnd* parent)
    : CDialog(mainDialog, parent), m_aboutBox(aboutBox), m_strings(strings), m_resets(resets) {
    m_hIcon = ui::Icon{IDR_MAINFRAME};
}

BOOL CMainDlgBase::OnCommand(int id, int code) {
    if (ui::DispatchCommand<CMainDlgBase>(*this, kCommands, id, code) ||
        ui::DispatchRangeCommand<CMainDlgBase>(*this, kRangeCommands, id, code)) {
        return TRUE;
    }
    return CDialog::OnCommand(id, code);
}

LRESULT CMainDlgBase::OnNotify(int id, int code) {
    // The system's code is unsigned, the notification's number an int.
    if (id == IDC_DIFFICULTY_SLIDER && code == static_cast<int>(NM_RELEASEDCAPTURE)) {
        return OnReleasedCaptureSlider();
    }
    return CDialog::OnNotify(id, code);
}

LRESULT CMainDlgBase::OnReleasedCaptureSlider() {
    return 0;
}
