#include "app/settings_app.h"

#include "app/wine_prefix_choice.h"
#include "dialogs/op/main_dlg.h"

BOOL CSettingsApp::InitInstance() {
    Enable3dControlsStatic(); // without the 3D look the dialogs simply draw flat

    // Before the main window: the Wine prefix it works on. A player who chose none among
    // several has nothing to edit.
    if (app::SettleWinePrefix(app::ThisProgramsSearch(), app::ThisProgramsGame()) ==
        app::PrefixStart::Cancelled) {
        return FALSE;
    }

    CMainDlg dialog;
    m_pMainWnd = &dialog;
    // OK has saved what it saves and Cancel saves nothing: the result is not needed.
    dialog.DoModal();
    m_pMainWnd = nullptr;

    // The main window has closed: no message loop is to run, the program ends.
    return FALSE;
}

BOOL CSettingsApp::OnCmdMsg(UINT id) {
    if (id == ID_HELP) {
        OnHelp();
        return TRUE;
    }
    return CWinApp::OnCmdMsg(id);
}
