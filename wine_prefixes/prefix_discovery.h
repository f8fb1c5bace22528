// Finding the Wine prefixes that hold the game: WINEPREFIX when it is set, otherwise the
// places where players keep prefixes (~/.wine, Steam's Proton prefixes in every library,
// Lutris, Heroic, Bottles, CrossOver, PlayOnLinux, ...: places.h). No candidate is written
// to and Wine is never started; a folder or file that cannot be read is passed over. What the
// search learns of each registry file is kept in the user's cache folder, so that a later search
// only looks at the files that have not changed.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wine_prefixes {

// What the search goes by: the user's folders and where the game is registered.
struct PrefixSearch {
    std::string home;                      // the home folder; a relative one is none
    std::optional<std::string> winePrefix; // $WINEPREFIX: when set, the only candidate
    std::optional<std::string> dataHome;   // $XDG_DATA_HOME, else ~/.local/share
    std::optional<std::string> configHome; // $XDG_CONFIG_HOME, else ~/.config
    std::optional<std::string> cacheHome;  // $XDG_CACHE_HOME, else ~/.cache
    std::string registryKey;               // under HKEY_LOCAL_MACHINE
    std::string registryValue;             // holds the game's folder
};

struct FoundPrefix {
    std::string path;       // the prefix folder, as the search reached it
    std::string origin;     // where it was found, in words: "Steam (Flatpak), app 2000"
    std::string gameFolder; // the game's folder as the prefix's registry holds it
    // The name the launcher's own files give the game or entry whose prefix it is, as the
    // player knows it ("Starfleet Command: Orion Pirates"); empty when they give none.
    std::string title = {};
    // `path` is not a prefix but the game's own folder, which the player pointed at: it is
    // used without a Wine prefix or a registry entry (platform::GameFolderInUse).
    bool isGameFolder = false;
    bool operator==(const FoundPrefix&) const = default;
};

struct PrefixSearchResult {
    std::vector<FoundPrefix> found;
    // The registry files the search could not use, and why: "<file>: <reason>". A
    // WINEPREFIX without the game is among them.
    std::vector<std::string> passedOver;
};

// The candidates whose system.reg holds the game's registry key with its value, each
// prefix once (by its folder and by its system.reg, however reached: links, hard links,
// bind mounts), in the order of the places above and, inside a folder, by name (numbers by
// value). A prefix found first only as a folder of a folder of prefixes and named later by a
// launcher's file is listed as the file says, in its first place.
PrefixSearchResult SearchGamePrefixes(const PrefixSearch& search);
std::vector<FoundPrefix> FindGamePrefixes(const PrefixSearch& search);

// The game's folder that the registry file `systemReg` holds for the key and value, as a
// 32-bit program reads it (up to the value's first NUL); nullopt when it holds none.
std::optional<std::string> RegisteredGameFolder(const std::string& systemReg,
                                                const std::string& key, const std::string& value);

// $XDG_DATA_HOME, $XDG_CONFIG_HOME or $XDG_CACHE_HOME when set to an absolute path, else
// its default below the home folder; empty when neither is absolute.
std::string DataHome(const PrefixSearch& search);
std::string ConfigHome(const PrefixSearch& search);
std::string CacheHome(const PrefixSearch& search);

// The file in which the search keeps what it learnt; empty when there is no cache folder.
std::string PrefixCacheFile(const PrefixSearch& search);

} // namespace wine_prefixes
