#include "dialogs/prefix_chooser_dlg.h"

#include "res/main_dialog_ids.h"
#include "res/prefix_chooser.h"
#include "ui/program_title.h"
#include "ui/win_app.h"
#include "wine_prefixes/game_folder.h"
#include "wine_prefixes/scripts_changed.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <utility>

namespace {

// The intro when no prefix holds the game.
constexpr const char* kNoneFound =
    "%s was found in no Wine prefix. If it is installed, choose its folder, or the Wine "
    "prefix that holds it; Cancel goes on without it.";

// The intro when no prefix holds the game, but folders of it are known.
constexpr const char* kOnlyGameFolders =
    "%s was found in no Wine prefix, but these folders of it are known. Choose the one whose "
    "settings you want to edit, or another folder; Cancel goes on without it.";

// A list item: the name the player knows it by, where the prefix was found, the game folder
// it registers, and when that copy's scripts.ini last changed (copies installed to the same
// folder in several prefixes differ by it).
std::string ItemText(const wine_prefixes::FoundPrefix& prefix) {
    std::string text = prefix.origin + " (" + prefix.gameFolder + ")";
    if (!prefix.title.empty()) {
        text.insert(0, prefix.title + " - ");
    }
    if (const std::optional<std::time_t> changed = wine_prefixes::ScriptsIniChanged(prefix)) {
        if (const std::string when = wine_prefixes::LocalTimeText(*changed); !when.empty()) {
            text += ", changed " + when;
        }
    }
    return text;
}

} // namespace

CPrefixChooserDlg::CPrefixChooserDlg(std::vector<wine_prefixes::FoundPrefix> prefixes,
                                     std::string gameName, std::string registryKey,
                                     std::string registryValue)
    : CDialog(res::kPrefixChooserDialog), m_prefixes(std::move(prefixes)),
      m_gameName(std::move(gameName)), m_registryKey(std::move(registryKey)),
      m_registryValue(std::move(registryValue)) {}

void CPrefixChooserDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PREFIX_LIST, m_list);
    DDX_CBIndex(pDX, IDC_PREFIX_LIST, m_selected);
}

BOOL CPrefixChooserDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Shown in the task bar before any other window of the program: it carries its icon,
    // and its title names the program whose question it is.
    if (CWinApp* app = AfxGetApp(); app != nullptr) {
        SetIcon(app->LoadIcon(IDR_MAINFRAME), TRUE);
        SetIcon(app->LoadIcon(IDR_MAINFRAME), FALSE);
    }
    if (!ui::ProgramTitle().empty()) {
        std::string caption;
        GetWindowText(caption);
        SetWindowText(ui::ProgramTitle() + ": " + caption);
    }

    CWnd* intro = GetDlgItem(IDC_PREFIX_INTRO);
    std::string text;
    intro->GetWindowText(text);
    const bool onlyGameFolders =
        std::all_of(m_prefixes.begin(), m_prefixes.end(),
                    [](const wine_prefixes::FoundPrefix& p) { return p.isGameFolder; });
    if (m_prefixes.empty()) {
        text = kNoneFound;
    } else if (onlyGameFolders) {
        text = kOnlyGameFolders;
    }
    if (std::size_t at = text.find("%s"); at != std::string::npos) {
        text.replace(at, 2, m_gameName);
    }
    intro->SetWindowText(text);

    for (const wine_prefixes::FoundPrefix& prefix : m_prefixes) {
        m_list.AddString(ItemText(prefix).c_str());
    }
    m_selected = m_prefixes.empty() ? -1 : 0;
    UpdateData(FALSE);
    ShowSelected();
    if (m_prefixes.empty()) {
        // Nothing to pick from: the keyboard starts on the way in.
        GetDlgItem(IDOK)->EnableWindow(FALSE);
        GetDlgItem(IDC_PREFIX_LIST)->EnableWindow(FALSE);
        GotoDlgCtrl(IDC_PREFIX_CHOOSE_FOLDER);
        return FALSE;
    }
    return TRUE;
}

BOOL CPrefixChooserDlg::OnCommand(int id, int code) {
    if (id == IDC_PREFIX_LIST && code == CBN_SELCHANGE) {
        OnSelchangePrefix();
        return TRUE;
    }
    if (id == IDC_PREFIX_CHOOSE_FOLDER && code == BN_CLICKED) {
        OnChooseFolder();
        return TRUE;
    }
    return CDialog::OnCommand(id, code);
}

void CPrefixChooserDlg::OnSelchangePrefix() {
    UpdateData(TRUE);
    ShowSelected();
}

void CPrefixChooserDlg::ShowSelected() {
    const bool valid = m_selected >= 0 && m_selected < static_cast<int>(m_prefixes.size());
    const wine_prefixes::FoundPrefix none;
    const wine_prefixes::FoundPrefix& shown =
        valid ? m_prefixes[static_cast<std::size_t>(m_selected)] : none;
    GetDlgItem(IDC_PREFIX_FOLDER)->SetWindowText(shown.path);
    GetDlgItem(IDC_PREFIX_GAME_FOLDER)->SetWindowText(shown.gameFolder);
}

void CPrefixChooserDlg::OnChooseFolder() {
    const std::string folder =
        ChooseFolder("Choose the Wine prefix or the folder of " + m_gameName);
    if (folder.empty()) {
        return;
    }
    std::optional<wine_prefixes::FoundPrefix> held =
        wine_prefixes::WhatTheFolderHolds(folder, m_registryKey, m_registryValue);
    if (!held) {
        MessageBox((folder + " is neither a Wine prefix that holds " + m_gameName +
                    " nor the game's own folder (one that holds Assets/Scripts/scripts.ini).")
                       .c_str(),
                   nullptr, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_folder = std::move(held);
    m_choice = -1;
    EndDialog(IDOK);
}

void CPrefixChooserDlg::OnOK() {
    if (UpdateData(TRUE) == FALSE || m_selected < 0 ||
        m_selected >= static_cast<int>(m_prefixes.size())) {
        return;
    }
    m_choice = m_selected;
    EndDialog(IDOK);
}
