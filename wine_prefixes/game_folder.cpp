/*
 * Decides what a folder the player names can serve as. WhatTheFolderHolds tries it as a Wine
 * prefix first and as the game's own folder second, leaving that second test to WhyNotAGameFolder,
 * which gets the script file's path from ScriptsIniOf. An empty text is a failure from
 * ScriptsIniOf but a success from WhyNotAGameFolder.
 */
#include "wine_prefixes/game_folder.h"

#include "platform/files/wine_paths.h"
#include "platform/win32.h"

#include <sys/stat.h>
#include <utility>

namespace wine_prefixes {

std::string ScriptsIniOf(const std::string& gameFolder) {
    // The path the settings take from the folder (the folder's text, then the scripts'
    // folder and file below it), as this machine's own path.
    std::string mapped;
    if (platform::MapWindowsPath((gameFolder + "\\Assets\\Scripts\\scripts.ini").c_str(), mapped) !=
        0) {
        return {};
    }
    return mapped;
}

std::string WhyNotAGameFolder(const std::string& folder) {
    struct stat st {};
    if (!folder.starts_with('/') || ::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return "no such folder";
    }
    const std::string scriptsIni = ScriptsIniOf(folder);
    if (scriptsIni.empty() || ::stat(scriptsIni.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return "it holds no Assets/Scripts/scripts.ini";
    }
    return {};
}

std::optional<FoundPrefix> WhatTheFolderHolds(const std::string& folder, const std::string& key,
                                              const std::string& value) {
    // stat takes a C string, which ends at the first NUL, so "/a\0b" would be tested as "/a" yet
    // returned whole.
    if (!folder.starts_with('/') || folder.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    if (std::optional<std::string> game =
            RegisteredGameFolder(folder + "/system.reg", key, value)) {
        return FoundPrefix{folder, kChosenPrefixOrigin, std::move(*game)};
    }
    if (WhyNotAGameFolder(folder).empty()) {
        // The folder itself stands where the registry's game folder stands above.
        return FoundPrefix{folder, kGameFolderOrigin, folder, {}, true};
    }
    return std::nullopt;
}

} // namespace wine_prefixes
