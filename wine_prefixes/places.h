// Where players keep their Wine prefixes, in the order the chooser offers what is found
// there: one table, walked by the search and told to the player when the game is nowhere.
#pragma once

#include <string>

namespace wine_prefixes {

// The folder a place's path starts from.
enum class Base {
    Home,   // the home folder
    Data,   // $XDG_DATA_HOME, else ~/.local/share
    Config, // $XDG_CONFIG_HOME, else ~/.config
};

enum class Layout {
    Prefix,      // the folder is a prefix
    PrefixesIn,  // each folder in it is a prefix, named after its folder
    SteamRoot,   // a Steam installation: the Proton prefix of every game in every library
    LutrisGames, // Lutris's game configurations: the prefix each names
};

struct Place {
    const char* launcher;  // whose place it is: "Steam"
    const char* packaging; // "Flatpak" or "Snap" when the launcher runs from such a package
    const char* package;   // then the package's own folder below the home, which `path` is in
    Base base;
    const char* path; // below the base folder
    Layout layout;
};

inline constexpr const char* kNative = "";

inline constexpr Place kPlaces[] = {
    {"Wine", kNative, "", Base::Home, ".wine", Layout::Prefix},
    {"Steam", kNative, "", Base::Home, ".steam/steam", Layout::SteamRoot},
    {"Steam", kNative, "", Base::Data, "Steam", Layout::SteamRoot},
    {"Steam", "Flatpak", ".var/app/com.valvesoftware.Steam", Base::Home,
     ".var/app/com.valvesoftware.Steam/.local/share/Steam", Layout::SteamRoot},
    {"Steam", "Snap", "snap/steam", Base::Home, "snap/steam/common/.local/share/Steam",
     Layout::SteamRoot},
    {"Lutris", kNative, "", Base::Config, "lutris/games", Layout::LutrisGames},
    {"Lutris", kNative, "", Base::Data, "lutris/games", Layout::LutrisGames},
    {"Lutris", "Flatpak", ".var/app/net.lutris.Lutris", Base::Home,
     ".var/app/net.lutris.Lutris/config/lutris/games", Layout::LutrisGames},
    {"Lutris", "Flatpak", ".var/app/net.lutris.Lutris", Base::Home,
     ".var/app/net.lutris.Lutris/data/lutris/games", Layout::LutrisGames},
    {"Lutris", kNative, "", Base::Home, "Games", Layout::PrefixesIn},
    {"Bottles", kNative, "", Base::Data, "bottles/bottles", Layout::PrefixesIn},
    {"Bottles", "Flatpak", ".var/app/com.usebottles.bottles", Base::Home,
     ".var/app/com.usebottles.bottles/data/bottles/bottles", Layout::PrefixesIn},
    {"PlayOnLinux", kNative, "", Base::Home, ".PlayOnLinux/wineprefix", Layout::PrefixesIn},
};

// The origin of what a set WINEPREFIX names: the only candidate then.
inline constexpr const char* kWinePrefixOrigin = "WINEPREFIX";

// The place's folder as the player reads it: "~/.local/share/Steam" (the base folder by its
// default), or a package's own folder, "Flatpak's ~/.var/app/com.valvesoftware.Steam".
std::string ShownFolder(const Place& place);

// How the chooser names what is found at the place, before what the place says of each
// prefix: "Steam (Flatpak)"; a place that is a prefix names its folder, "Wine, ~/.wine".
std::string OriginOf(const Place& place);

} // namespace wine_prefixes
