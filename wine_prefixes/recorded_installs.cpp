/*
 * Gathers game folders from the launchers' own records: Heroic's lists first, then Lutris's
 * databases, then the folders in ~/GOG Games. Every folder goes through one Recorder, which
 * normalises the path, drops repeats and checks that the game is there. Since the first record of
 * a folder wins, the order of the sources decides which origin and title are kept.
 */
#include "wine_prefixes/recorded_installs.h"

#include "wine_prefixes/game_folder.h"
#include "wine_prefixes/heroic_files.h"
#include "wine_prefixes/home_files.h"
#include "wine_prefixes/launcher_files.h"
#include "wine_prefixes/launcher_titles.h"
#include "wine_prefixes/lutris_database.h"

#include <set>
#include <string>
#include <sys/stat.h>
#include <utility>

namespace wine_prefixes {
namespace {

// Where each of Heroic's configurations keeps its lists of installed games, and their shapes.
struct InstalledList {
    const char* file;
    HeroicList shape;
};
constexpr InstalledList kHeroicInstalled[] = {
    {"/gog_store/installed.json", HeroicList::Arrays},
    {"/legendaryConfig/legendary/installed.json", HeroicList::ByAppName},
};

class Recorder {
public:
    explicit Recorder(const PrefixSearch& search) : m_search(search) {}

    // Takes the folder when it holds the game and was not taken before, however reached.
    void Take(std::string folder, std::string origin, std::string title) {
        // With home /home/a, "~/Games/x" becomes /home/a/Games/x: substr(1) keeps the slash.
        // "~b/x" is not expanded and fails the test for an absolute path below.
        if (folder.starts_with("~/")) {
            folder = m_search.home + folder.substr(1);
        }
        // Callers compare paths as text, so "/g/x/" must become "/g/x"; the size test keeps "/"
        // itself.
        while (folder.size() > 1 && folder.ends_with('/')) {
            folder.pop_back();
        }
        struct stat st {};
        // The order matters: a NUL would cut the path that stat sees, and st must be filled before
        // its device and inode go into m_seen. A symlink and its target share that pair, so the
        // second is dropped. A folder without the game is entered too, and is not examined again.
        if (!folder.starts_with('/') || folder.find('\0') != std::string::npos ||
            ::stat(folder.c_str(), &st) != 0 || !m_seen.insert({st.st_dev, st.st_ino}).second ||
            !WhyNotAGameFolder(folder).empty()) {
            return;
        }
        m_found.push_back({folder, std::move(origin), folder, std::move(title), true});
    }

    std::vector<FoundPrefix> Found() && { return std::move(m_found); }

private:
    const PrefixSearch& m_search;
    std::set<std::pair<dev_t, ino_t>> m_seen;
    std::vector<FoundPrefix> m_found;
};

} // namespace

std::vector<FoundPrefix> RecordedGameFolders(const PrefixSearch& search) {
    Recorder recorder(search);
    // Without an absolute home nothing is read, even when a configuration folder is set elsewhere.
    if (!search.home.starts_with('/')) {
        return std::move(recorder).Found();
    }
    const std::string config = ConfigHome(search);
    // An empty base stays empty, so the loop skips it; adding the suffix would give "/heroic" at
    // the root.
    const std::pair<std::string, const char*> heroic[] = {
        {config.empty() ? config : config + "/heroic", "Heroic, installed game"},
        {search.home + "/.var/app/com.heroicgameslauncher.hgl/config/heroic",
         "Heroic (Flatpak), installed game"},
    };
    for (const auto& [folder, origin] : heroic) {
        if (folder.empty()) {
            continue;
        }
        HeroicTitles titles(folder);
        for (const InstalledList& list : kHeroicInstalled) {
            for (const HeroicInstall& install :
                 HeroicInstalls(ReadLauncherFile(folder + list.file), list.shape)) {
                recorder.Take(install.folder, origin, titles.Of(install.appName));
            }
        }
    }
    const std::string data = DataHome(search);
    const std::pair<std::string, const char*> lutris[] = {
        {data.empty() ? data : data + "/lutris/pga.db", "Lutris, installed game"},
        {search.home + "/.var/app/net.lutris.Lutris/data/lutris/pga.db",
         "Lutris (Flatpak), installed game"},
    };
    for (const auto& [database, origin] : lutris) {
        if (database.empty()) {
            continue;
        }
        for (const auto& [name, folder] : LutrisGameDirectories(database)) {
            recorder.Take(folder, origin, name);
        }
    }
    // No list is read here: the folder's name is the one source of the title.
    const std::string gogGames = search.home + "/GOG Games";
    for (const std::string& game : FolderNames(gogGames)) {
        recorder.Take(gogGames + "/" + game, "Minigalaxy, installed game", TitleAsShown(game));
    }
    return std::move(recorder).Found();
}

} // namespace wine_prefixes
