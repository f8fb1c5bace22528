// CMainDlgBase: what the main dialogs of both programs share. It holds the values both bind
// (the odds fields, the slider, the hull classes, the multiplier, the races both editions
// know, the race mode and the AI level) and keeps every rule both follow: the initial
// display, the slider, the hull and monster rules, the race modes, the order of OK, Reset
// Defaults, the failure messages and the window's About item and icon. Each program's
// CMainDlg derives from it and adds its own races, options and era.
#pragma once

#include "editing/reset_defaults.h"

#include "dialogs/number_edit.h"
#include "ui/dialog.h"

#include <string>
#include <utility>
#include <vector>

namespace dialogs {

// A race checkbox of a dialog with its check value, and what the edition says of its race.
struct RaceCheck {
    int checkbox;
    int* value;
    int bit;
    bool checkedByReset;
};

// The string table of the program a dialog belongs to: the string with this id, or empty.
using StringTable = std::string (*)(int id);

} // namespace dialogs

class CMainDlgBase : public CDialog {
public:
    // Loads the settings and shows them, then applies the dialog's rules.
    BOOL OnInitDialog() override;
    // Stores every control's value in theSettings and saves them; closes when the race
    // mode in use has a race.
    void OnOK() override;

    // Where a minimised window draws its icon in a client area of this size.
    static CPoint MinimizedIconPosition(const CRect& client, int iconWidth, int iconHeight);
    ui::Icon OnQueryDragIcon() const { return m_hIcon; }
    // What the read error adds: where the program looked for the game, when its start found
    // it in no Wine prefix. Given before the dialog opens.
    void SetGameSearchNote(std::string note) { m_gameSearchNote = std::move(note); }
    const std::string& GameSearchNote() const { return m_gameSearchNote; }

    // The rules both main dialogs keep.
    void OnSelchangeRaceMode();
    void OnHullCheck(int checkbox);
    void OnMonsterCheck();
    // Puts the default settings into the controls; nothing is saved until OK.
    virtual void OnResetDefaults();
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

    std::string m_raceMode;    // the text of combo 1031: "Single" or "Mixed"
    int m_aiIntelligence = -1; // the index selected in combo 1034, -1 for none

    ui::Icon m_hIcon;

protected:
    // The dialog on its program's template 102, with its program's about box and strings, and
    // what Reset Defaults puts into its edition's own settings.
    CMainDlgBase(const ui::DialogTemplate& mainDialog, const ui::DialogTemplate& aboutBox,
                 dialogs::StringTable strings, const editing::EditionResets& resets, CWnd* parent);

    // The data exchange in three pieces, for each dialog to put its own values between:
    // the odds fields and the slider; the hull checkboxes, the multiplier and the races;
    // the race mode and the AI level.
    void ExchangeOddsFieldsAndSlider(CDataExchange* pDX);
    void ExchangeHullsMultiplierAndRaces(CDataExchange* pDX);
    void ExchangeRaceModeAndAiLevel(CDataExchange* pDX);

    BOOL OnCommand(int id, int code) override;
    void OnHScroll(UINT code, UINT position, CWnd* scrollBar) override;
    LRESULT OnNotify(int id, int code) override;
    void OnSysCommand(UINT id, LPARAM param) override;
    void OnPaint() override;

    // What each program's dialog adds. Its race checkboxes, in the order the rules visit
    // them (a new list on each call: the values are this dialog's own).
    virtual std::vector<dialogs::RaceCheck> RaceChecks() = 0;
    // The display of its options and era from `settings`, after the odds are shown: when the
    // dialog opens, and after Reset Defaults.
    virtual void ShowOptions(const CMissionSettings& settings) = 0;
    // OK: its mod-support flags, after the races; its era, after the odds.
    virtual void StoreOptions() = 0;
    virtual void StoreEra() = 0;

private:
    void AddAboutItem();
    void ShowMultiplier(float multiplier);
    // Every value of `settings` in its control, as the dialog shows a record; the caller then
    // moves them into the controls and applies the race mode.
    void ShowSettings(const CMissionSettings& settings);
    void EnableMonsterOdds();
    void StoreOdds(int field, int oddsIndex);

    const ui::DialogTemplate& m_aboutBox;
    std::string m_gameSearchNote;
    dialogs::StringTable m_strings;
    const editing::EditionResets& m_resets;
};
