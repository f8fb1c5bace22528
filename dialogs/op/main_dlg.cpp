#include "dialogs/op/main_dlg.h"

#include "dialogs/op/main_dlg_bindings.h"
#include "res/op/resource.h"
#include "res/op/templates.h"

using namespace dialogs::op;

namespace {

// Commands with handlers of their own; every other command goes to the framework.
const ui::CommandEntry<CMainDlg> kCommands[] = {
    {IDC_RACE_MODE, CBN_SELCHANGE, &CMainDlg::OnSelchangeRaceMode},
    {IDC_MONSTER, BN_CLICKED, &CMainDlg::OnMonsterCheck},
    {IDC_ENHANCED_SHIPLIST, BN_CLICKED, &CMainDlg::OnEnhancedShiplistCheck},
    {IDC_ENHANCED_SHIPLIST_OPTIONS, BN_CLICKED, &CMainDlg::OnEnhancedShiplistOptions},
    {IDC_ABOUT_HULL_ODDS, BN_CLICKED, &CMainDlg::OnAboutHullOdds},
    {IDC_RESET_DEFAULTS, BN_CLICKED, &CMainDlg::OnResetDefaults},
};

// Commands of a range of controls, whose handler is told which control it was.
const ui::RangeCommandEntry<CMainDlg> kRangeCommands[] = {
    {IDC_FRIGATE, IDC_BATTLESHIP, BN_CLICKED, &CMainDlg::OnHullCheck},
    {IDC_ERA_EARLY, IDC_ERA_USE_GAMES, BN_CLICKED, &CMainDlg::OnEraRadio},
    {IDC_X1_NONE, IDC_X1_ADVANCED_ERA, BN_CLICKED, &CMainDlg::OnX1Radio},
};

} // namespace

CMainDlg::CMainDlg(CWnd* parent) : CDialog(res::op::kMainDialog, parent) {
    m_hIcon = HICON{IDR_MAINFRAME};
}

void CMainDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    for (const FieldBinding& b : kOddsFields) {
        DDX_Control(pDX, b.id, this->*b.field);
    }
    DDX_Control(pDX, IDC_DIFFICULTY_SLIDER, m_difficultySlider);
    for (const ButtonBinding& b : kEraButtons) {
        DDX_Control(pDX, b.id, this->*b.button);
    }
    for (const CheckBinding& b : kChecksBeforeMultiplier) {
        DDX_Check(pDX, b.id, this->*b.value);
    }
    DDX_Text(pDX, IDC_MULTIPLIER, m_difficulty);
    for (const CheckBinding& b : kChecksAfterMultiplier) {
        DDX_Check(pDX, b.id, this->*b.value);
    }
    DDX_CBString(pDX, IDC_RACE_MODE, m_raceMode);
    DDX_CBIndex(pDX, IDC_AI_INTELLIGENCE, m_aiIntelligence);
    for (const ButtonBinding& b : kX1Buttons) {
        DDX_Control(pDX, b.id, this->*b.button);
    }
    DDX_Check(pDX, IDC_FORCE_ERA_CREATED, m_forceEraCreated);
}

BOOL CMainDlg::OnCommand(int id, int code) {
    if (ui::DispatchCommand<CMainDlg>(*this, kCommands, id, code) ||
        ui::DispatchRangeCommand<CMainDlg>(*this, kRangeCommands, id, code)) {
        return TRUE;
    }
    return CDialog::OnCommand(id, code);
}

LRESULT CMainDlg::OnNotify(int id, int code) {
    if (id == IDC_DIFFICULTY_SLIDER && code == NM_RELEASEDCAPTURE) {
        return OnReleasedCaptureSlider();
    }
    return CDialog::OnNotify(id, code);
}

LRESULT CMainDlg::OnReleasedCaptureSlider() {
    return 0;
}
