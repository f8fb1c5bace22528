#include "dialogs/op/main_dlg.h"

#include "dialogs/op/main_dlg_bindings.h"
#include "res/op/resource.h"
#include "res/op/templates.h"

using namespace dialogs::op;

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
