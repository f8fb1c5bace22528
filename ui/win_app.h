// CWinApp: the application object. The program derives its one application class from it
// and defines one global instance; AfxWinMain runs it as the platform's start-up does.
#pragma once

#include "ui/win_types.h"

#include <string_view>

class CWnd;

class CWinApp {
public:
    // Without a name the program title is the executable's file name (see AfxWinMain).
    explicit CWinApp(const char* appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The program's own start; FALSE means that no message loop is to run after it.
    virtual BOOL InitInstance();
    // The message loop after a successful InitInstance. Every window of ours is a modal
    // dialog that runs its own loop, so there is nothing left to wait for here.
    virtual int Run();
    virtual int ExitInstance();

    // The command routing of the application object; TRUE when the command was handled.
    virtual BOOL OnCmdMsg(UINT id);

    // The icon resource with this id; a null icon when the program has none such.
    ui::Icon LoadIcon(UINT id) const;

    // The name given at construction; once AfxWinMain has run, the program title.
    const char* m_pszAppName;
    CWnd* m_pMainWnd = nullptr; // the main window while it exists

protected:
    // Switches on the three-dimensional control look for the process. The view draws every
    // control in the desktop's own style, so there is nothing to switch: it reports that
    // the look is not available, and callers ignore that as they ignore a missing library.
    BOOL Enable3dControlsStatic();
    // The platform's default Help command handler. There is no help file to open.
    void OnHelp();
};

// The application object of the program; null before it is constructed.
CWinApp* AfxGetApp();

// Starts the program as the platform does: gives the application object its title (its
// own name, else the executable's file name from `modulePath`), runs InitInstance, then
// Run when InitInstance returned TRUE. Returns the program's exit code.
int AfxWinMain(std::string_view modulePath);
