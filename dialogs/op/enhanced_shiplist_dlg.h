// CEnhancedShiplistDlg: the enhanced shiplist options of QuellmarkOP, opened from the main
// dialog. It loads the enhanced keys itself when it opens and, on OK, stores them in
// theSettings and writes them at once, whatever the main dialog does afterwards.
#pragma once

#include "dialogs/op/enhanced_shiplist_rows.h"
#include "ui/dialog.h"

#include <array>
#include <string>
#include <utility>

namespace dialogs::op {

class CEnhancedShiplistDlg : public CDialog {
public:
    explicit CEnhancedShiplistDlg(CWnd* parent = nullptr);
    ~CEnhancedShiplistDlg() override;

    // Loads the enhanced keys and shows them; FALSE after a failed load, which leaves every
    // box clear, every odds field empty and enabled, and no availability selected.
    BOOL OnInitDialog() override;
    // Stores what the dialog shows in theSettings, writes the enhanced keys and ends the
    // dialog, whether the save succeeded or not.
    void OnOK() override;

    // A hull checkbox was clicked (it has toggled itself): its odds field follows it.
    void OnHullCheck(int checkbox);
    // Shows the defaults; nothing is stored until OK.
    void OnResetDefaults();

    // What the read error adds, as the main dialog's does. Given before the dialog opens.
    void SetGameSearchNote(std::string note) { m_gameSearchNote = std::move(note); }

    // One per row of the hull and role tables, in their order.
    std::array<CEdit, kEnhancedHullCount> m_hullOdds;
    std::array<int, kEnhancedHullCount> m_hullChecks = {}; // 0 clear, 1 ticked
    std::array<int, kRoleCount> m_roleChecks = {};
    // The index selected in the availability list, -1 for none.
    int m_productionAvailability = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(int id, int code) override;

private:
    // Shows each hull row's check value and these odds (by row), its field enabled while it
    // is ticked, and each role's check value; then exchanges every value towards the
    // controls.
    void ShowRows(const std::array<int, kEnhancedHullCount>& odds);

    std::string m_gameSearchNote;
};

} // namespace dialogs::op
