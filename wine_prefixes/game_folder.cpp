#include "app/game_folder.h"

#include "platform/win32.h"
#include "platform/wine_paths.h"

#include <sys/stat.h>

namespace app {

std::string WhyNotAGameFolder(const std::string& folder) {
    struct stat st {};
    if (!folder.starts_with('/') || ::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return "no such folder";
    }
    // The path the settings take from the folder, as this machine's own path.
    std::string mapped;
    if (platform::MapWindowsPath((folder + "\\Assets\\Scripts\\scripts.ini").c_str(), mapped) !=
            0 ||
        ::stat(mapped.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return "it holds no Assets/Scripts/scripts.ini";
    }
    return {};
}

} // namespace app
