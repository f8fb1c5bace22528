/*
 * Looks titles up lazily and keeps what was read. HeroicTitles reads its lists one at a time until
 * the name turns up, while PlayOnLinuxTitles reads the shortcuts at its first call and afterwards
 * only compares folders. A file changed after it was read goes unnoticed by that object.
 */
#include "wine_prefixes/launcher_titles.h"

#include "wine_prefixes/crossover_bottle.h"
#include "wine_prefixes/home_files.h"
#include "wine_prefixes/launcher_files.h"
#include "wine_prefixes/playonlinux_shortcuts.h"

#include <sys/stat.h>

namespace wine_prefixes {

namespace {

struct HeroicListFile {
    const char* path; // below Heroic's configuration folder
    HeroicList shape;
};

// What is installed on this machine first, then what the stores' libraries hold.
constexpr HeroicListFile kHeroicLists[] = {
    {"gog_store/installed.json", HeroicList::Arrays},
    {"legendaryConfig/legendary/installed.json", HeroicList::ByAppName},
    {"sideload_apps/library.json", HeroicList::Arrays},
    {"gog_store/library.json", HeroicList::Arrays},
    {"store_cache/gog_library.json", HeroicList::Arrays},
    {"store_cache/legendary_library.json", HeroicList::Arrays},
};

} // namespace

std::string HeroicTitles::Of(const std::string& appName) {
    // Look up, read one more list, look up again. A name first found in the second list leaves
    // m_read at 2, so the next unknown name goes on with the third.
    for (;;) {
        if (const auto it = m_titles.find(appName); it != m_titles.end()) {
            return it->second;
        }
        if (m_read == std::size(kHeroicLists)) {
            return {};
        }
        const HeroicListFile& list = kHeroicLists[m_read++];
        AddHeroicTitles(ReadLauncherFile(m_folder + "/" + list.path), list.shape, m_titles);
    }
}

std::string CrossOverBottleTitle(const std::string& bottle) {
    return CrossOverBottleDescription(ReadLauncherFile(bottle + "/cxbottle.conf"));
}

std::string PlayOnLinuxTitles::Of(const std::string& prefix) {
    if (!m_read) {
        // Set before the scan, so a missing or empty folder is not listed again.
        m_read = true;
        for (const std::string& name : FolderNames(m_folder)) {
            const std::string title = TitleAsShown(name);
            if (title.empty()) {
                continue;
            }
            // The path needs the name as it is on disk, since the title may have lost spaces
            // around it.
            const std::string named =
                PlayOnLinuxShortcutPrefix(ReadLauncherFile(m_folder + "/" + name));
            struct stat st {};
            // A relative path would name a folder below the working folder.
            if (named.starts_with('/') && ::stat(named.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
                m_shortcuts.push_back({{st.st_dev, st.st_ino}, title});
            }
        }
    }
    struct stat st {};
    if (m_shortcuts.empty() || ::stat(prefix.c_str(), &st) != 0) {
        return {};
    }
    for (const auto& [id, title] : m_shortcuts) {
        // Device and inode are the same however the folder's path is written. The shortcuts are in
        // name order, so the first match is the first by name.
        if (id == FolderId{st.st_dev, st.st_ino}) {
            return title;
        }
    }
    return {};
}

} // namespace wine_prefixes
