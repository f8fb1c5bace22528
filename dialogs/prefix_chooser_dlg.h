// CPrefixChooserDlg: asks the player, before the main window opens, which of the Wine
// prefixes that hold the game to use. Each is listed with where it was found and the game
// folder its registry names; the first is selected when the dialog opens.
#pragma once

#include "ui/dialog.h"
#include "wine_prefixes/prefix_discovery.h"

#include <string>
#include <vector>

class CPrefixChooserDlg : public CDialog {
public:
    // `prefixes` holds two or more, in the order to offer them.
    CPrefixChooserDlg(std::vector<wine_prefixes::FoundPrefix> prefixes, std::string gameName);

    BOOL OnInitDialog() override;
    // Takes the selected prefix as the choice and closes.
    void OnOK() override;
    // Shows the folders of the prefix now selected.
    void OnSelchangePrefix();

    // The index of the prefix chosen with OK; -1 until then.
    int GetChoice() const { return m_choice; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(int id, int code) override;

private:
    void ShowSelected();

    std::vector<wine_prefixes::FoundPrefix> m_prefixes;
    std::string m_gameName;
    CComboBox m_list;
    int m_selected = 0;
    int m_choice = -1;
};
