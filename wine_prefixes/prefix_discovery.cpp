#include "wine_prefixes/prefix_discovery.h"

#include "platform/files/file_read.h"
#include "platform/files/file_stamp.h"
#include "platform/files/unique_fd.h"
#include "platform/registry/registry_memo.h"
#include "platform/registry/system_reg.h"
#include "platform/seam/seam_state.h"
#include "platform/text/ascii_case.h"
#include "wine_prefixes/bottles_files.h"
#include "wine_prefixes/faugus_files.h"
#include "wine_prefixes/heroic_files.h"
#include "wine_prefixes/home_files.h"
#include "wine_prefixes/launcher_files.h"
#include "wine_prefixes/launcher_titles.h"
#include "wine_prefixes/lutris_database.h"
#include "wine_prefixes/places.h"
#include "wine_prefixes/prefix_cache.h"
#include "wine_prefixes/steam_shortcuts.h"
#include "wine_prefixes/yaml_scalar.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace wine_prefixes {

using platform::EqualIgnoringCase;
using platform::FileInfo;
using platform::FileStamp;
using platform::FindProgramKey;
using platform::KeepFoundKey;
using platform::kMaxRegistryFileBytes;
using platform::ReadWholeFile;
using platform::RegValue;
using platform::StampOf;
using platform::UniqueFd;
namespace seam = platform::seam;

namespace {

using FolderId = std::pair<dev_t, ino_t>;

struct FolderIdHash {
    std::size_t operator()(const FolderId& id) const noexcept {
        return std::hash<dev_t>{}(id.first) * 31 + std::hash<ino_t>{}(id.second);
    }
};

// The folder held open for looking at what lies in it; not valid when it cannot be opened.
UniqueFd OpenFolder(const std::string& folder) {
    return UniqueFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

constexpr const char* kCacheFile = "/quellmark/wine-prefixes.cache";

// What a registry file says of the game: its folder when it holds the game's key with its
// value, read as a 32-bit program reads it. `foundPath` and `values` get the key's.
std::optional<std::string> GameFolderIn(std::string_view file, const std::string& key,
                                        const std::string& value, std::string& foundPath,
                                        std::vector<RegValue>& values) {
    if (!FindProgramKey(file, key, values, foundPath)) {
        return std::nullopt;
    }
    for (const RegValue& v : values) {
        if (EqualIgnoringCase(v.name, value)) {
            return v.data.substr(0, v.data.find('\0'));
        }
    }
    return std::nullopt;
}

std::string ReadFailure(DWORD error) {
    switch (error) {
    case ERROR_NOT_ENOUGH_MEMORY:
        return "larger than any registry (" + std::to_string(kMaxRegistryFileBytes >> 20) + " MiB)";
    case ERROR_ACCESS_DENIED:
        return "cannot be read: access denied";
    case ERROR_NOT_SUPPORTED:
        return "not a regular file";
    default:
        return "cannot be read: error " + std::to_string(error);
    }
}

class Search {
public:
    explicit Search(const PrefixSearch& search)
        : m_search(search),
          m_cache(PrefixCacheFile(search), search.registryKey, search.registryValue) {
        if (!m_cache.Distrusted().empty()) {
            m_passedOver.push_back(m_cache.Distrusted());
        }
    }

    // How the chooser names a prefix: the place, then what the place says of it (", app
    // 220"). Made only for a prefix that holds the game.
    struct Origin {
        std::string_view place;
        std::string_view separator = {};
        std::string_view name = {};

        std::string text() const {
            std::string t(place);
            t.append(separator).append(name);
            return t;
        }
    };

    // How the search came to a candidate, which says how sure its origin is.
    enum class Reached {
        AtPlace,  // a place's own folder: ~/.wine, a Steam library's app, a bottles folder's
        InFolder, // a folder in a folder of prefixes, named after it: a guess
        ByFile,   // named by a launcher's file, which wins over a guess
        ByPlayer, // WINEPREFIX: the player named it, and hears why it holds no game
    };

    // The prefix found at `path`, or null. A prefix counts once by its system.reg, however
    // reached: that is the one look the search takes at a prefix whose file it has seen
    // before; only a prefix first found as a guess (InFolder) is taken over by a launcher's
    // file that names it later (ByFile), and keeps its place. The pointer holds until the
    // next candidate.
    // `within`, when open, is the folder `path` lies in, `name` the path below it: the look
    // at the prefix then walks only that far.
    FoundPrefix* Candidate(const std::string& path, const Origin& origin, Reached reached,
                           const UniqueFd& within = UniqueFd(), std::string_view name = {}) {
        // A NUL would make the path another, shorter one.
        if (path.find('\0') != std::string::npos) {
            return nullptr;
        }
        m_systemReg.assign(path).append("/system.reg");
        FolderId file{};
        bool seen = false;
        std::optional<std::string> folder = GameFolder(m_systemReg, within, name, file, seen);
        if (seen) {
            return reached == Reached::ByFile ? TakeOver(file, path, origin) : nullptr;
        }
        if (folder) {
            if (reached == Reached::InFolder) {
                m_guessed.emplace(file, m_found.size());
            }
            m_found.push_back({path, origin.text(), std::move(*folder)});
            return &m_found.back();
        }
        if (reached == Reached::ByPlayer) {
            struct stat st {};
            bool isFolder = ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
            m_passedOver.push_back(
                path + (isFolder ? ": its registry does not hold the game" : ": no such folder"));
        }
        return nullptr;
    }

    // A title a launcher's file gives the prefix found; none keeps the one it has.
    static void GiveTitle(FoundPrefix* found, std::string title) {
        if (found != nullptr && !title.empty()) {
            found->title = std::move(title);
        }
    }

    void Visit(const Place& place) {
        std::string base = BaseFolder(place.base);
        // A relative home would name folders below the working folder.
        if (!base.starts_with('/')) {
            return;
        }
        std::string folder = base + "/" + place.path;
        const std::string origin = OriginOf(place);
        switch (place.layout) {
        case Layout::Prefix:
            Candidate(folder, {origin}, Reached::AtPlace);
            break;
        case Layout::PrefixesIn: {
            const UniqueFd within = OpenFolder(folder);
            std::string below;
            // The shortcuts lie beside the prefixes' folder; read once a prefix is found.
            PlayOnLinuxTitles shortcuts(ParentFolder(folder) + "/shortcuts");
            for (const std::string& name : FolderNames(folder)) {
                FoundPrefix* found = nullptr;
                for (const char* in : place.inEach) {
                    if (in == nullptr || found != nullptr) {
                        break;
                    }
                    below.assign(name);
                    if (*in != '\0') {
                        below.append("/").append(in);
                    }
                    found = Candidate(folder + "/" + below, {origin, ", ", name}, Reached::InFolder,
                                      within, below);
                }
                if (found != nullptr) {
                    switch (place.titles) {
                    case Titles::CrossOverBottle:
                        found->title = CrossOverBottleTitle(found->path);
                        break;
                    case Titles::PlayOnLinuxShortcut:
                        found->title = shortcuts.Of(found->path);
                        break;
                    case Titles::None:
                        break;
                    }
                }
            }
            break;
        }
        case Layout::SteamRoot:
            SteamLibraries(folder, origin);
            break;
        case Layout::LutrisGames:
            LutrisGames(place, folder, origin);
            break;
        case Layout::Bottles:
            Bottles(folder, origin);
            break;
        case Layout::HeroicGames:
            HeroicGames(folder, origin);
            break;
        case Layout::FaugusGames:
            FaugusList(folder, origin);
            break;
        }
    }

    PrefixSearchResult Result() && {
        m_cache.Save();
        return {std::move(m_found), std::move(m_passedOver)};
    }

    void DropUnreached() { m_cache.DropUnreached(); }

private:
    // The game folder the registry file holds, from the cache while the file bears the
    // stamp it had when it was read, else read once. Each file counts once, however reached.
    // `file` gets the file's identity; `seen` whether the search had looked at it before.
    std::optional<std::string> GameFolder(const std::string& systemReg, const UniqueFd& within,
                                          std::string_view name, FolderId& file, bool& seen) {
        struct stat st {};
        int looked = -1;
        if (within.valid()) {
            m_relative.assign(name).append("/system.reg");
            looked = ::fstatat(within.get(), m_relative.c_str(), &st, 0);
        } else {
            looked = ::stat(systemReg.c_str(), &st);
        }
        if (looked != 0) {
            int err = errno;
            if (err != ENOENT && err != ENOTDIR) {
                m_passedOver.push_back(systemReg + ": cannot be read: " + std::strerror(err));
            }
            return std::nullopt;
        }
        if (!S_ISREG(st.st_mode)) {
            m_passedOver.push_back(systemReg + ": not a regular file");
            return std::nullopt;
        }
        file = {st.st_dev, st.st_ino};
        if (!m_files.insert(file).second) {
            seen = true;
            return std::nullopt;
        }
        if (static_cast<std::size_t>(st.st_size) > kMaxRegistryFileBytes) {
            m_passedOver.push_back(systemReg + ": " + ReadFailure(ERROR_NOT_ENOUGH_MEMORY));
            return std::nullopt;
        }
        if (const CachedAnswer* cached = m_cache.Find(systemReg, StampOf(st))) {
            return cached->gameFolder;
        }
        FileInfo info;
        seam::RegistryFileRead();
        if (DWORD error = ReadWholeFile(systemReg, m_bytes, info, kMaxRegistryFileBytes);
            error != ERROR_SUCCESS || !info.exists) {
            m_passedOver.push_back(systemReg + ": " + ReadFailure(error));
            return std::nullopt;
        }
        std::string foundPath;
        std::vector<RegValue> values;
        std::optional<std::string> folder =
            GameFolderIn(m_bytes, m_search.registryKey, m_search.registryValue, foundPath, values);
        const FileStamp stamp = info.stamp;
        m_cache.Keep(systemReg, {stamp, folder});
        if (folder) {
            KeepFoundKey(systemReg, stamp, m_search.registryKey, foundPath, values);
        }
        return folder;
    }

    std::string BaseFolder(Base base) const {
        switch (base) {
        case Base::Data:
            return DataHome(m_search);
        case Base::Config:
            return ConfigHome(m_search);
        case Base::Home:
            break;
        }
        return m_search.home;
    }

    // Steam's own folder is a library; libraryfolders.vdf lists the others (Steam keeps it
    // in steamapps/, older versions in config/).
    void SteamLibraries(const std::string& root, std::string_view origin) {
        std::vector<std::string> libraries{root};
        for (const char* list : {"/steamapps/libraryfolders.vdf", "/config/libraryfolders.vdf"}) {
            for (std::string& library : SteamLibraryFolders(ReadLauncherFile(root + list))) {
                // A relative path would name a folder below the working folder.
                if (library.starts_with('/')) {
                    libraries.push_back(std::move(library));
                }
            }
        }
        std::optional<std::vector<SteamShortcut>> shortcuts; // read when first needed
        for (const std::string& library : libraries) {
            struct stat st {};
            if (::stat(library.c_str(), &st) != 0 ||
                !m_libraries.insert({st.st_dev, st.st_ino}).second) {
                continue;
            }
            const std::string steamapps = library + "/" + SteamAppsFolder(library);
            const std::string compatdata = steamapps + "/compatdata";
            const UniqueFd within = OpenFolder(compatdata);
            std::string prefix;
            std::string below;
            for (const std::string& app : FolderNames(compatdata)) {
                if (!AllDigits(app)) {
                    continue;
                }
                below.assign(app).append("/pfx");
                prefix.assign(compatdata).append("/").append(below);
                if (FoundPrefix* found = Candidate(prefix, {origin, ", app ", app},
                                                   Reached::AtPlace, within, below)) {
                    found->title = SteamTitle(root, steamapps, app, shortcuts);
                }
            }
        }
    }

    // The name Steam gives the app whose prefix holds the game: a Steam game's from its
    // manifest in the library, else a game the player added from the shortcuts of the
    // Steam installation's users. The ids cannot meet: Steam gives added games ids of their
    // own. Asked only for a prefix that holds the game, so a search of many prefixes reads
    // no more; the shortcuts once for every prefix of the installation.
    static std::string SteamTitle(const std::string& root, const std::string& steamapps,
                                  const std::string& app,
                                  std::optional<std::vector<SteamShortcut>>& shortcuts) {
        std::string title =
            SteamAppName(ReadLauncherFile(steamapps + "/appmanifest_" + app + ".acf"));
        if (!title.empty()) {
            return title;
        }
        if (!shortcuts) {
            shortcuts = UsersShortcuts(root);
        }
        for (const SteamShortcut& shortcut : *shortcuts) {
            if (std::to_string(shortcut.appid) == app) {
                return shortcut.name;
            }
        }
        return {};
    }

    // The games every user of the Steam installation added, user by user (by number).
    static std::vector<SteamShortcut> UsersShortcuts(const std::string& root) {
        std::vector<SteamShortcut> shortcuts;
        const std::string userdata = root + "/userdata";
        for (const std::string& user : FolderNames(userdata)) {
            if (AllDigits(user)) {
                std::vector<SteamShortcut> added = SteamShortcuts(
                    ReadLauncherFile(userdata + "/" + user + "/config/shortcuts.vdf"));
                std::move(added.begin(), added.end(), std::back_inserter(shortcuts));
            }
        }
        return shortcuts;
    }

    // A library keeps its games in "steamapps"; one made by Steam on Windows and brought
    // over may spell it "SteamApps", which a case-blind Windows never minded.
    static std::string SteamAppsFolder(const std::string& library) {
        constexpr std::string_view kSteamApps = "steamapps";
        struct stat st {};
        if (::stat((library + "/" + std::string(kSteamApps)).c_str(), &st) == 0) {
            return std::string(kSteamApps);
        }
        for (const std::string& name : FolderNames(library)) {
            if (EqualIgnoringCase(name, kSteamApps)) {
                return name;
            }
        }
        return std::string(kSteamApps);
    }

    // A path a launcher's file names, as the search takes it: a leading "~/" is the home
    // folder; a relative path, which would name a folder below the working folder, is none,
    // and so is one with a NUL, which would name another, shorter one.
    std::string LauncherPath(std::string path) const {
        if (path.starts_with("~/")) {
            path = m_search.home + path.substr(1);
        }
        if (!path.starts_with('/') || path.find('\0') != std::string::npos) {
            return {};
        }
        return path;
    }

    using LutrisNames = std::unordered_map<std::string, std::string>;

    void LutrisGames(const Place& place, const std::string& folder, std::string_view origin) {
        for (const std::string& name : FolderNames(folder)) {
            if (!name.ends_with(".yml")) {
                continue;
            }
            const std::string prefix = LauncherPath(
                LutrisGamePrefix(ReadLauncherFile(folder + "/" + name, kMaxYamlBytes)));
            if (!prefix.empty()) {
                // Lutris's database knows the file by its name without ".yml".
                const std::string_view configpath =
                    std::string_view(name).substr(0, name.size() - 4);
                // The database is read only for a prefix that holds the game.
                FoundPrefix* found =
                    Candidate(prefix, {origin, ", ", LutrisGameName(name)}, Reached::ByFile);
                if (found != nullptr) {
                    GiveTitle(found, LutrisTitle(place, folder, configpath));
                }
            }
        }
    }

    // The name Lutris's database gives the game whose configuration is `configpath`.yml in
    // `folder`: from pga.db beside the games folder, else from the one in the data folder
    // of the Lutris that keeps `folder` (a Flatpak's is its own).
    std::string LutrisTitle(const Place& place, const std::string& folder,
                            std::string_view configpath) {
        const std::string beside = folder.substr(0, folder.rfind('/')) + "/pga.db";
        const std::string data = LauncherDataHome(place);
        for (const std::string& database :
             {beside, data.empty() ? data : data + "/lutris/pga.db"}) {
            if (database.empty()) {
                continue;
            }
            const LutrisNames& names = LutrisNamesIn(database);
            if (auto it = names.find(std::string(configpath)); it != names.end()) {
                return it->second;
            }
        }
        return {};
    }

    // The games' names a Lutris database holds, each database read once a search, however
    // reached.
    const LutrisNames& LutrisNamesIn(const std::string& database) {
        static const LutrisNames kNone;
        struct stat st {};
        if (::stat(database.c_str(), &st) != 0) {
            return kNone;
        }
        auto [it, added] = m_lutrisNames.try_emplace(FolderId{st.st_dev, st.st_ino});
        if (added) {
            it->second = LutrisGameNames(database);
        }
        return it->second;
    }

    // $XDG_DATA_HOME as the place's launcher sees it: a Flatpak's is its own folder's data/.
    std::string LauncherDataHome(const Place& place) const {
        if (*place.packaging == '\0') {
            return DataHome(m_search);
        }
        if (std::string_view(place.packaging) == "Flatpak") {
            return m_search.home + "/" + place.package + "/data";
        }
        return {};
    }

    // Bottles keeps each bottle in a folder of its own in `folder`, or, for a bottle made in
    // a place of the player's choosing, a placeholder.yml there that names its folder; the
    // bottles of data.yml's custom_bottles_path follow. Each is named by its bottle.yml.
    void Bottles(const std::string& folder, std::string_view origin) {
        BottlesIn(folder, origin);
        const std::string installation = folder.substr(0, folder.rfind('/'));
        const std::string custom = LauncherPath(
            CustomBottlesPath(ReadLauncherFile(installation + "/data.yml", kMaxYamlBytes)));
        if (!custom.empty()) {
            BottlesIn(custom, origin);
        }
    }

    void BottlesIn(const std::string& folder, std::string_view origin) {
        const UniqueFd within = OpenFolder(folder);
        for (const std::string& name : FolderNames(folder)) {
            const std::string entry = folder + "/" + name;
            const std::string elsewhere = LauncherPath(
                PlaceholderBottlePath(ReadLauncherFile(entry + "/placeholder.yml", kMaxYamlBytes)));
            FoundPrefix* found =
                elsewhere.empty()
                    ? Candidate(entry, {origin, ", ", name}, Reached::AtPlace, within, name)
                    : Candidate(elsewhere, {origin, ", ", name}, Reached::ByFile);
            if (found != nullptr) {
                GiveTitle(found, BottleName(ReadLauncherFile(
                                     (elsewhere.empty() ? entry : elsewhere) + "/bottle.yml",
                                     kMaxYamlBytes)));
            }
        }
    }

    // Heroic names a game's configuration after the game: "<appName>.json". Its lists of
    // games, which give the titles, lie in the configuration folder that holds GamesConfig.
    void HeroicGames(const std::string& folder, std::string_view origin) {
        HeroicTitles titles(ParentFolder(folder));
        for (const std::string& name : FolderNames(folder)) {
            constexpr std::string_view kJson = ".json";
            if (!name.ends_with(kJson) || name.size() == kJson.size()) {
                continue;
            }
            const std::string appName = name.substr(0, name.size() - kJson.size());
            const std::string prefix =
                LauncherPath(HeroicGamePrefix(ReadLauncherFile(folder + "/" + name), appName));
            if (!prefix.starts_with('/')) {
                continue;
            }
            if (FoundPrefix* found = Candidate(prefix, {origin, ", ", appName}, Reached::ByFile)) {
                GiveTitle(found, titles.Of(appName));
            }
        }
    }

    // Faugus lists each game with the prefix it runs in and its title; the origin names the
    // prefix's folder, as Faugus's folder of prefixes does.
    void FaugusList(const std::string& list, std::string_view origin) {
        for (const FaugusGame& game : FaugusGames(ReadLauncherFile(list))) {
            const std::string prefix = LauncherPath(game.prefix);
            if (prefix.empty()) {
                continue;
            }
            const std::string_view folder = std::string_view(prefix).substr(prefix.rfind('/') + 1);
            GiveTitle(Candidate(prefix, {origin, ", ", folder}, Reached::ByFile), game.title);
        }
    }

    // A prefix first found only by the folder it lies in (`m_guessed`), which a launcher's
    // file now names: the file says what it is, and it keeps its place in the list. Null for
    // any other prefix seen before.
    FoundPrefix* TakeOver(const FolderId& file, const std::string& path, const Origin& origin) {
        const auto it = m_guessed.find(file);
        if (it == m_guessed.end()) {
            return nullptr;
        }
        FoundPrefix& found = m_found[it->second];
        m_guessed.erase(it);
        found.path = path;
        found.origin = origin.text();
        return &found;
    }

    static std::string ParentFolder(const std::string& folder) {
        return folder.substr(0, folder.rfind('/'));
    }

    // Lutris names a game's file after the game and the time it was made: "slug-1700000000".
    static std::string LutrisGameName(std::string_view file) {
        file.remove_suffix(4); // ".yml"
        std::size_t dash = file.rfind('-');
        if (dash != std::string_view::npos && dash > 0 && AllDigits(file.substr(dash + 1))) {
            file = file.substr(0, dash);
        }
        return std::string(file);
    }

    const PrefixSearch& m_search;
    PrefixCache m_cache;
    std::unordered_set<FolderId, FolderIdHash> m_files;
    // The system.reg of each prefix found only by the folder it lies in, and where in
    // `m_found` it is.
    std::unordered_map<FolderId, std::size_t, FolderIdHash> m_guessed;
    std::string m_systemReg; // one buffer for the path of each prefix's system.reg
    std::string m_relative;  // one buffer for the path below an open folder
    std::string m_bytes;     // one buffer for every registry file read
    std::vector<std::string> m_passedOver;
    std::set<FolderId> m_libraries;
    std::unordered_map<FolderId, LutrisNames, FolderIdHash> m_lutrisNames;
    std::vector<FoundPrefix> m_found;
};

std::string XdgFolder(const std::optional<std::string>& variable, const std::string& home,
                      const char* fallback) {
    // The base directory rules ignore a relative path.
    if (variable && variable->starts_with('/')) {
        return *variable;
    }
    return home.starts_with('/') ? home + fallback : std::string();
}

} // namespace

std::string DataHome(const PrefixSearch& search) {
    return XdgFolder(search.dataHome, search.home, "/.local/share");
}

std::string ConfigHome(const PrefixSearch& search) {
    return XdgFolder(search.configHome, search.home, "/.config");
}

std::string CacheHome(const PrefixSearch& search) {
    return XdgFolder(search.cacheHome, search.home, "/.cache");
}

std::string PrefixCacheFile(const PrefixSearch& search) {
    std::string folder = CacheHome(search);
    return folder.empty() ? folder : folder + kCacheFile;
}

std::optional<std::string> RegisteredGameFolder(const std::string& systemReg,
                                                const std::string& key, const std::string& value) {
    std::string file;
    FileInfo info;
    if (ReadWholeFile(systemReg, file, info, kMaxRegistryFileBytes) != 0 || !info.exists) {
        return std::nullopt;
    }
    std::string foundPath;
    std::vector<RegValue> values;
    return GameFolderIn(file, key, value, foundPath, values);
}

PrefixSearchResult SearchGamePrefixes(const PrefixSearch& search) {
    Search s(search);
    if (search.winePrefix && !search.winePrefix->empty()) {
        s.Candidate(*search.winePrefix, {kWinePrefixOrigin}, Search::Reached::ByPlayer);
        return std::move(s).Result();
    }
    for (const Place& place : kPlaces) {
        s.Visit(place);
    }
    s.DropUnreached();
    return std::move(s).Result();
}

std::vector<FoundPrefix> FindGamePrefixes(const PrefixSearch& search) {
    return SearchGamePrefixes(search).found;
}

} // namespace wine_prefixes
