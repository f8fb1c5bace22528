/*
 * Puts the Wine prefix in use on Linux before the main window's work runs, and answers the Help
 * command itself, passing other commands to the base class.
 */
#include "app/settings_app.h"

#ifndef _WIN32
#include "app/wine_prefix_choice.h"
#include "platform/wine_paths.h"
#endif

bool CSettingsApp::InSettledPrefix(const std::function<void(const std::string&)>& run) {
#ifdef _WIN32
    run(std::string());
    return true;
#else
    const app::SettledPrefix settled =
        app::SettleWinePrefix(app::ThisProgramsSearch(), app::ThisProgramsGame());
    if (settled.start == app::PrefixStart::Cancelled) {
        return false;
    }
    // Named, so that it lives until `run` has returned; a temporary would be destroyed before that
    // call.
    const platform::WinePrefixInUse inUse(settled.prefix);
    run(settled.searchNote);
    return true;
#endif
}

BOOL CSettingsApp::OnCmdMsg(UINT id) {
    if (id == ID_HELP) {
        OnHelp();
        return TRUE;
    }
    return CWinApp::OnCmdMsg(id);
}
