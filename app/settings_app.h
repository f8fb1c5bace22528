// CSettingsApp: the application object of Quellmark. It runs the main dialog as the
// program's only main window and ends the program when that dialog closes.
#pragma once

#include "ui/win_app.h"

class CSettingsApp : public CWinApp {
public:
    // Without a name of its own: the program is titled after its executable.
    CSettingsApp() = default;

    BOOL InitInstance() override;
    // Only the platform's standard Help command is routed here.
    BOOL OnCmdMsg(UINT id) override;
};

// The one application object of the program.
extern CSettingsApp theApp;
