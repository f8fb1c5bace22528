// CSettingsApp: the application object of Quellmark. It runs the main dialog as the
// program's only main window and ends the program when that dialog closes.
#pragma once

#include "ui/win_app.h"

#include <functional>
#include <string>

class CSettingsApp : public CWinApp {
public:
    // Without a name of its own: the program is titled after its executable.
    CSettingsApp() = default;

    // Each program defines it: it runs the program's own main dialog.
    BOOL InitInstance() override;
    // Only the platform's standard Help command is routed here.
    BOOL OnCmdMsg(UINT id) override;

protected:
    // Before the main window: settles the Wine prefix it works on, then runs `run` with the
    // prefix in use and what the read error adds (where the program looked, when no prefix
    // holds the game); false, without running it, when the player chose none among several
    // and so has nothing to edit. On Windows the registry is the system's: there is no
    // prefix to choose, and this is the one place that skips the step.
    static bool InSettledPrefix(const std::function<void(const std::string& searchNote)>& run);

    // Settles the Wine prefix, then runs a MainDlg, constructed here without a parent, as
    // the main window; then no message loop is to run, and the program ends.
    template <class MainDlg> BOOL RunMainDialog();
};

template <class MainDlg> BOOL CSettingsApp::RunMainDialog() {
    Enable3dControlsStatic(); // without the 3D look the dialogs simply draw flat

    InSettledPrefix([this](const std::string& searchNote) {
        MainDlg dialog;
        dialog.SetGameSearchNote(searchNote);
        m_pMainWnd = &dialog;
        // OK has saved what it saves and Cancel saves nothing: the result is not needed.
        dialog.DoModal();
        m_pMainWnd = nullptr;
    });

    // The main window has closed, or never opened: no message loop is to run, the program
    // ends.
    return FALSE;
}

// The one application object of the program.
extern CSettingsApp theApp;
