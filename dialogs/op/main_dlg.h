// CMainDlg: the main window of QuellmarkOP. It shows every setting of the mission script,
// bound to its controls, and moves them between the controls and theSettings.
#pragma once

#include "dialogs/number_edit.h"
#include "ui/dialog.h"

#include <string>

class CMainDlg : public CDialog {
public:
    explicit CMainDlg(CWnd* parent = nullptr);

    // Loads the settings and shows them, then applies the dialog's rules.
    BOOL OnInitDialog() override;
    // Stores every control's value in theSettings and saves them; closes when the race
    // mode in use has a race.
    void OnOK() override;

    // Where a minimised window draws its icon in a client area of this size.
    static CPoint MinimizedIconPosition(const CRect& client, int iconWidth, int iconHeight);
    HICON OnQueryDragIcon() const { return m_hIcon; }

    // The handlers of the dialog's rules.
    void OnSelchangeRaceMode();
    void OnHullCheck(int checkbox);
    void OnMonsterCheck();
    void OnEnhancedShiplistCheck();
    void OnEraRadio(int radio);
    void OnX1Radio(int radio);
    void OnAboutHullOdds();
    // Opens the enhanced shiplist dialog, which loads and saves its own keys: the main
    // dialog reads nothing before and refreshes nothing after.
    void OnEnhancedShiplistOptions();
    void OnResetDefaults();
    LRESULT OnReleasedCaptureSlider();

    // The odds fields: the monster's, then the hull classes from Frigate to Battleship.
    CNumberEdit m_monsterOdds;            // 1048
    CNumberEdit m_frigateOdds;            // 1047
    CNumberEdit m_destroyerOdds;          // 1046
    CNumberEdit m_warDestroyerOdds;       // 1045
    CNumberEdit m_lightCruiserOdds;       // 1044
    CNumberEdit m_heavyCruiserOdds;       // 1043
    CNumberEdit m_newHeavyCruiserOdds;    // 1042
    CNumberEdit m_heavyBattlecruiserOdds; // 1041
    CNumberEdit m_carrierOdds;            // 1040
    CNumberEdit m_dreadnoughtOdds;        // 1039
    CNumberEdit m_battleshipOdds;         // 1038
    CSliderCtrl m_difficultySlider;       // 1033
    CButton m_eraEarly;                   // 1200
    CButton m_eraMiddle;                  // 1201
    CButton m_eraLate;                    // 1202
    CButton m_eraAdvanced;                // 1203
    CButton m_eraUseGames;                // 1204

    // Check values: 0 unchecked, 1 checked.
    int m_battleship = 0;  // 1028
    int m_carrier = 0;     // 1026
    int m_destroyer = 0;   // 1020
    int m_dreadnought = 0; // 1027

    // The multiplier shown in field 1000: the dialog's working copy.
    float m_difficulty = 0.0f;

    int m_federation = 0;         // 1001
    int m_frigate = 0;            // 1019
    int m_heavyBattlecruiser = 0; // 1025
    int m_heavyCruiser = 0;       // 1023
    int m_lightCruiser = 0;       // 1022
    int m_newHeavyCruiser = 0;    // 1024
    int m_warDestroyer = 0;       // 1021
    int m_gorn = 0;               // 1004
    int m_hydran = 0;             // 1006
    int m_isc = 0;                // 1008
    int m_klingon = 0;            // 1002
    int m_lyran = 0;              // 1005
    int m_mirak = 0;              // 1007
    int m_monster = 0;            // 1010
    int m_unalignedPirates = 0;   // 1009
    int m_romulan = 0;            // 1003
    int m_orionCartel = 0;        // 1049
    int m_beastRaiders = 0;       // 1053
    int m_wyldeFireCombine = 0;   // 1055
    int m_houseOfKorgath = 0;     // 1050
    int m_tigerHeartCartel = 0;   // 1052
    int m_camboro = 0;            // 1056
    int m_syndicate = 0;          // 1054
    int m_primeIndustries = 0;    // 1051

    int m_x1OddsBoost = 0;      // 1101
    int m_fighterLoadouts = 0;  // 1102
    int m_enhancedShiplist = 0; // 1103

    std::string m_raceMode;    // the text of combo 1031: "Single" or "Mixed"
    int m_aiIntelligence = -1; // the index selected in combo 1034, -1 for none

    CButton m_x1None;        // 1116
    CButton m_x1Generate;    // 1117
    CButton m_x1LateEra;     // 1118
    CButton m_x1AdvancedEra; // 1119

    int m_forceEraCreated = 0; // 1104

    HICON m_hIcon;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(int id, int code) override;
    void OnHScroll(UINT code, UINT position, CWnd* scrollBar) override;
    LRESULT OnNotify(int id, int code) override;
    void OnSysCommand(UINT id, LPARAM param) override;
    void OnPaint() override;

private:
    void AddAboutItem();
    void ShowMultiplier(float multiplier);
    void EnableMonsterOdds();
    void StoreOdds(int field, int oddsIndex);
};
