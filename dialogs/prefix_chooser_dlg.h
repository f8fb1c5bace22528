// CPrefixChooserDlg: asks the player, before the main window opens, which of the Wine
// prefixes that hold the game to use. Each is listed with where it was found, the game
// folder its registry names and when that copy's scripts.ini last changed; the first is
// selected when the dialog opens. "Choose a
// folder..." lets the player point at a prefix the search missed, or at the game's own
// folder (a copy no registry names); with no prefix found, that is all it offers.
#pragma once

#include "ui/dialog.h"
#include "wine_prefixes/prefix_discovery.h"

#include <optional>
#include <string>
#include <vector>

class CPrefixChooserDlg : public CDialog {
public:
    // `prefixes` holds those to offer, in their order (none: the player may only point at
    // a folder); `registryKey` and `registryValue` are the game's entry, by which a chosen
    // prefix is checked.
    CPrefixChooserDlg(std::vector<wine_prefixes::FoundPrefix> prefixes, std::string gameName,
                      std::string registryKey = {}, std::string registryValue = {});

    BOOL OnInitDialog() override;
    // Takes the selected prefix as the choice and closes.
    void OnOK() override;
    // Shows the folders of the prefix now selected.
    void OnSelchangePrefix();

    // Asks for a folder; one that is a prefix holding the game or the game's own folder is
    // the choice, and the dialog closes; any other is refused in a message box.
    void OnChooseFolder();

    // The index of the prefix chosen with OK; -1 until then, and when a folder was chosen.
    int GetChoice() const { return m_choice; }
    // The folder chosen with "Choose a folder...", as a prefix or the game's own folder.
    const std::optional<wine_prefixes::FoundPrefix>& ChosenFolder() const { return m_folder; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(int id, int code) override;

private:
    void ShowSelected();

    std::vector<wine_prefixes::FoundPrefix> m_prefixes;
    std::string m_gameName;
    std::string m_registryKey;
    std::string m_registryValue;
    std::optional<wine_prefixes::FoundPrefix> m_folder;
    CComboBox m_list;
    int m_selected = 0;
    int m_choice = -1;
};
