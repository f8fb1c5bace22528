// Finding the Wine prefixes that hold the game: WINEPREFIX when it is set, otherwise the
// places where players keep prefixes (~/.wine, Steam's Proton prefixes in every library,
// Lutris, Bottles, PlayOnLinux). Only reads: no candidate is written to, Wine is never
// started, and a folder or file that cannot be read is passed over.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// What the search goes by: the user's folders and where the game is registered.
struct PrefixSearch {
    std::string home;                      // the home folder
    std::optional<std::string> winePrefix; // $WINEPREFIX: when set, the only candidate
    std::optional<std::string> dataHome;   // $XDG_DATA_HOME, else ~/.local/share
    std::optional<std::string> configHome; // $XDG_CONFIG_HOME, else ~/.config
    std::string registryKey;               // under HKEY_LOCAL_MACHINE
    std::string registryValue;             // holds the game's folder
};

struct FoundPrefix {
    std::string path;       // the prefix folder, as the search reached it
    std::string origin;     // where it was found, in words: "Steam (Flatpak), app 2000"
    std::string gameFolder; // the game's folder as the prefix's registry holds it
    bool operator==(const FoundPrefix&) const = default;
};

// The candidates whose system.reg holds the game's registry key with its value, each
// prefix once (by its folder, however reached), in the order of the places above and,
// inside a folder, by name (numbers by value).
std::vector<FoundPrefix> FindGamePrefixes(const PrefixSearch& search);

// The game's folder that the registry file `systemReg` holds for the key and value, as a
// 32-bit program reads it (up to the value's first NUL); nullopt when it holds none.
std::optional<std::string> RegisteredGameFolder(const std::string& systemReg,
                                                const std::string& key, const std::string& value);

// $XDG_DATA_HOME or $XDG_CONFIG_HOME when set to an absolute path, else its default below
// the home folder.
std::string DataHome(const PrefixSearch& search);
std::string ConfigHome(const PrefixSearch& search);

} // namespace platform
