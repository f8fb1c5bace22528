/*
 * Settles which Wine prefix to work on, holds it in use while the caller's function runs, and
 * routes the Help command.
 */
#include "app/settings_app.h"

#ifndef _WIN32
#include "app/wine_prefix_choice.h"
#include "platform/files/wine_paths.h"
#include "platform/registry/game_folder_in_use.h"
#include "settings/mission_settings.h"
#include "wine_prefixes/process_search.h"

#include <optional>
#endif

bool CSettingsApp::InSettledPrefix(const std::function<void(const std::string&)>& run) {
#ifdef _WIN32
    run(std::string());
    return true;
#else
    // The program's main has handed the record its edition; without one there is no game to
    // look for, and the main dialog's Load says so.
    const edition::Edition* const edition = theSettings.GetEdition();
    if (edition == nullptr) {
        run(std::string());
        return true;
    }
    const wine_prefixes::PrefixSearch search =
        wine_prefixes::ThisProcessPrefixSearch(edition->registryKey, edition->registryValue);
    const wine_prefixes::SettledPrefix settled =
        app::SettleWinePrefix(search, std::string(edition::GameName(*edition)));
    // Only Cancelled stops here. A NotFound result still goes on to run, carrying its search note.
    if (settled.start == wine_prefixes::PrefixStart::Cancelled) {
        return false;
    }
    // Both in-use objects are locals, so they outlive the whole of run and are released after it
    // returns, the game folder before the prefix.
    const platform::WinePrefixInUse inUse(settled.prefix);
    std::optional<platform::GameFolderInUse> gameFolder;
    // The optional stays empty unless a folder of the game's own was settled on.
    if (!settled.gameFolder.empty()) {
        gameFolder.emplace(search.registryKey, search.registryValue, settled.gameFolder);
    }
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
