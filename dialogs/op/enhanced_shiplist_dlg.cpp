#include "dialogs/op/enhanced_shiplist_dlg.h"

#include "editing/messages.h"
#include "editing/number_text.h"
#include "res/op/resource.h"
#include "res/op/templates.h"
#include "settings/mission_settings.h"

#include <string>

namespace dialogs::op {

using namespace res::op;

namespace {

const ui::CommandEntry<CEnhancedShiplistDlg> kCommands[] = {
    {IDC_RESET_DEFAULTS, BN_CLICKED, &CEnhancedShiplistDlg::OnResetDefaults},
};

} // namespace

CEnhancedShiplistDlg::CEnhancedShiplistDlg(CWnd* parent)
    : CDialog(res::op::kEnhancedShiplistDialog, parent) {}

CEnhancedShiplistDlg::~CEnhancedShiplistDlg() = default;

void CEnhancedShiplistDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    for (std::size_t i = 0; i < kEnhancedHullCount; ++i) {
        DDX_Control(pDX, kEnhancedHullRows[i].oddsField, m_hullOdds[i]);
    }
    for (std::size_t i = 0; i < kEnhancedHullCount; ++i) {
        DDX_Check(pDX, kEnhancedHullRows[i].checkbox, m_hullChecks[i]);
    }
    for (std::size_t i = 0; i < kRoleCount; ++i) {
        DDX_Check(pDX, kRoleRows[i].checkbox, m_roleChecks[i]);
    }
    DDX_CBIndex(pDX, IDC_PRODUCTION_AVAILABILITY, m_productionAvailability);
}

// The hull checkboxes have toggles; the role checkboxes and the list have none, since only
// OK reads them.
BOOL CEnhancedShiplistDlg::OnCommand(int id, int code) {
    if (ui::DispatchCommand<CEnhancedShiplistDlg>(*this, kCommands, id, code)) {
        return TRUE;
    }
    if (code == BN_CLICKED) {
        for (const EnhancedHullRow& row : kEnhancedHullRows) {
            if (row.checkbox == id) {
                OnHullCheck(id);
                return TRUE;
            }
        }
    }
    return CDialog::OnCommand(id, code);
}

BOOL CEnhancedShiplistDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (CEdit& odds : m_hullOdds) {
        odds.LimitText(editing::kOddsTextLimit);
    }

    // Every opening reads the file afresh; what it loads stays in theSettings even when the
    // user then cancels.
    if (!theSettings.LoadEnhanced()) {
        MessageBox(editing::ErrorReadingMessage(GetLastError(), m_gameSearchNote).c_str());
        return FALSE;
    }

    m_productionAvailability = theSettings.GetEnhProductionAvailability();
    std::array<int, kEnhancedHullCount> odds{};
    for (std::size_t i = 0; i < kEnhancedHullCount; ++i) {
        m_hullChecks[i] = theSettings.IsEnhHullSet(kEnhancedHullRows[i].bit) ? 1 : 0;
        odds[i] = theSettings.GetEnhHullOdds(kEnhancedHullRows[i].oddsIndex);
    }
    for (std::size_t i = 0; i < kRoleCount; ++i) {
        m_roleChecks[i] = theSettings.IsEnhRoleSet(kRoleRows[i].bit) ? 1 : 0;
    }
    ShowRows(odds);
    return TRUE;
}

void CEnhancedShiplistDlg::ShowRows(const std::array<int, kEnhancedHullCount>& odds) {
    for (std::size_t i = 0; i < kEnhancedHullCount; ++i) {
        const EnhancedHullRow& row = kEnhancedHullRows[i];
        static_cast<CButton*>(GetDlgItem(row.checkbox))->SetCheck(m_hullChecks[i]);
        m_hullOdds[i].SetWindowText(std::to_string(odds[i]));
        m_hullOdds[i].EnableWindow(m_hullChecks[i] != 0);
    }
    for (std::size_t i = 0; i < kRoleCount; ++i) {
        static_cast<CButton*>(GetDlgItem(kRoleRows[i].checkbox))->SetCheck(m_roleChecks[i]);
    }
    UpdateData(FALSE);
}

// The field keeps its text while disabled; nothing is stored until OK.
void CEnhancedShiplistDlg::OnHullCheck(int checkbox) {
    for (std::size_t i = 0; i < kEnhancedHullCount; ++i) {
        if (kEnhancedHullRows[i].checkbox == checkbox) {
            const bool ticked =
                static_cast<CButton*>(GetDlgItem(checkbox))->GetCheck() != BST_UNCHECKED;
            m_hullOdds[i].EnableWindow(ticked);
        }
    }
}

} // namespace dialogs::op
