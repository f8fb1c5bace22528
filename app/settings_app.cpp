#include "app/settings_app.h"

#ifndef _WIN32
#include "app/wine_prefix_choice.h"
#endif

bool CSettingsApp::WinePrefixSettled() {
#ifdef _WIN32
    return true;
#else
    return app::SettleWinePrefix(app::ThisProgramsSearch(), app::ThisProgramsGame()) !=
           app::PrefixStart::Cancelled;
#endif
}

BOOL CSettingsApp::OnCmdMsg(UINT id) {
    if (id == ID_HELP) {
        OnHelp();
        return TRUE;
    }
    return CWinApp::OnCmdMsg(id);
}
