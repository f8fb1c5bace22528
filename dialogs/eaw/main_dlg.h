// CMainDlg: the main window of QuellmarkEAW. Beside what both main dialogs share, it shows
// three eras and one extra option, and carries the enhanced shiplist flag, which it has no
// control for, from the opening to OK.
#pragma once

#include "dialogs/main_dlg_base.h"

namespace dialogs::eaw {

class CMainDlg : public CMainDlgBase {
public:
    explicit CMainDlg(CWnd* parent = nullptr);

    CButton m_eraEarly;  // 1057
    CButton m_eraMiddle; // 1058
    CButton m_eraLate;   // 1059

    int m_forceEraCreated = 0; // 1060: 0 unchecked, 1 checked
    // The enhanced shiplist flag as loaded, 0 or 1; Reset Defaults clears it.
    int m_enhancedShiplist = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    std::vector<RaceCheck> RaceChecks() override;
    void ShowOptions(const CMissionSettings& settings) override;
    void StoreOptions() override;
    void StoreEra() override;
};

} // namespace dialogs::eaw
