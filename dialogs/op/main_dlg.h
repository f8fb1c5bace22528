// CMainDlg: the main window of QuellmarkOP. Beside what both main dialogs share, it shows
// the Orion cartels, five eras, the late years, four mod-support options and the way to the
// enhanced shiplist dialog.
#pragma once

#include "dialogs/main_dlg_base.h"

namespace dialogs::op {

class CMainDlg : public CMainDlgBase {
public:
    explicit CMainDlg(CWnd* parent = nullptr);

    // The handlers of the OP dialog's own rules.
    void OnEnhancedShiplistCheck();
    void OnEraRadio(int radio);
    void OnX1Radio(int radio);
    void OnAboutHullOdds();
    // Opens the enhanced shiplist dialog, which loads and saves its own keys: the main
    // dialog reads nothing before and refreshes nothing after.
    void OnEnhancedShiplistOptions();
    void OnResetDefaults() override;

    CButton m_eraEarly;    // 1200
    CButton m_eraMiddle;   // 1201
    CButton m_eraLate;     // 1202
    CButton m_eraAdvanced; // 1203
    CButton m_eraUseGames; // 1204

    // Check values: 0 unchecked, 1 checked.
    int m_orionCartel = 0;      // 1049
    int m_beastRaiders = 0;     // 1053
    int m_wyldeFireCombine = 0; // 1055
    int m_houseOfKorgath = 0;   // 1050
    int m_tigerHeartCartel = 0; // 1052
    int m_camboro = 0;          // 1056
    int m_syndicate = 0;        // 1054
    int m_primeIndustries = 0;  // 1051

    int m_x1OddsBoost = 0;      // 1101
    int m_fighterLoadouts = 0;  // 1102
    int m_enhancedShiplist = 0; // 1103

    CButton m_x1None;        // 1116
    CButton m_x1Generate;    // 1117
    CButton m_x1LateEra;     // 1118
    CButton m_x1AdvancedEra; // 1119

    int m_forceEraCreated = 0; // 1104

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(int id, int code) override;

    std::vector<RaceCheck> RaceChecks() override;
    void ShowOptions(const CMissionSettings& settings) override;
    void StoreOptions() override;
    void StoreEra() override;
};

} // namespace dialogs::op
