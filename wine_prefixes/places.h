// Where players keep their Wine prefixes, in the order the chooser offers what is found
// there: one table, walked by the search and told to the player when the game is nowhere.
#pragma once

#include <array>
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
    PrefixesIn,  // each folder in it holds a prefix (`inEach`), named after its folder
    SteamRoot,   // a Steam installation: the Proton prefix of every game in every library
    LutrisGames, // Lutris's game configurations: the prefix each names
    // Heroic's game configurations (<appName>.json), in the GamesConfig folder of Heroic's
    // configuration folder: the prefix each names, titled from Heroic's lists of games.
    HeroicGames,
    Bottles, // Bottles' folder of bottles: each folder in it a bottle, or the placeholder
             // of one made elsewhere; then the folder for custom bottles that data.yml
             // beside it sets
    // Faugus's list of its games (the file games.json): the prefix each game names, titled
    // with the game's title.
    FaugusGames,
};

// Which of the launcher's files give a PrefixesIn place's prefixes their titles.
enum class Titles {
    None,
    CrossOverBottle,     // each bottle's cxbottle.conf
    PlayOnLinuxShortcut, // the shortcuts beside the prefixes' folder (../shortcuts)
};

// Where the prefix lies in each folder of a PrefixesIn place: the folder itself, else a
// folder below it (Proton's "pfx", Minigalaxy's "prefix"); a null ends the list.
using InEach = std::array<const char*, 2>;
inline constexpr InEach kItself = {"", nullptr};

struct Place {
    const char* launcher;  // whose place it is: "Steam"; "" for a folder no launcher keeps
    const char* packaging; // "Flatpak" or "Snap" when the launcher runs from such a package
    const char* package;   // then the package's own folder below the home, which `path` is in
    Base base;
    const char* path; // below the base folder
    Layout layout;
    InEach inEach = kItself;
    Titles titles = Titles::None;
};

inline constexpr const char* kNative = "";
// A prefix that Heroic made, with Wine or with Proton (which keeps it in "pfx").
inline constexpr InEach kWineOrProton = {"", "pfx"};

inline constexpr Place kPlaces[] = {
    {"Wine", kNative, "", Base::Home, ".wine", Layout::Prefix},
    {"Steam", kNative, "", Base::Home, ".steam/steam", Layout::SteamRoot},
    {"Steam", kNative, "", Base::Data, "Steam", Layout::SteamRoot},
    {"Steam", kNative, "", Base::Home, ".steam/debian-installation", Layout::SteamRoot},
    {"Steam", "Flatpak", ".var/app/com.valvesoftware.Steam", Base::Home,
     ".var/app/com.valvesoftware.Steam/.local/share/Steam", Layout::SteamRoot},
    {"Steam", "Snap", "snap/steam", Base::Home, "snap/steam/common/.local/share/Steam",
     Layout::SteamRoot},
    {"Steam", "Snap", ".snap/data/steam", Base::Home, ".snap/data/steam/common/.local/share/Steam",
     Layout::SteamRoot},
    {"Lutris", kNative, "", Base::Config, "lutris/games", Layout::LutrisGames},
    {"Lutris", kNative, "", Base::Data, "lutris/games", Layout::LutrisGames},
    {"Lutris", "Flatpak", ".var/app/net.lutris.Lutris", Base::Home,
     ".var/app/net.lutris.Lutris/config/lutris/games", Layout::LutrisGames},
    {"Lutris", "Flatpak", ".var/app/net.lutris.Lutris", Base::Home,
     ".var/app/net.lutris.Lutris/data/lutris/games", Layout::LutrisGames},
    // Before its default folders: what Heroic's files say of a prefix wins over its folder.
    {"Heroic", kNative, "", Base::Config, "heroic/GamesConfig", Layout::HeroicGames},
    {"Heroic", "Flatpak", ".var/app/com.heroicgameslauncher.hgl", Base::Home,
     ".var/app/com.heroicgameslauncher.hgl/config/heroic/GamesConfig", Layout::HeroicGames},
    {"Heroic", kNative, "", Base::Home, "Games/Heroic/Prefixes/default", Layout::PrefixesIn,
     kWineOrProton},
    {"Heroic", kNative, "", Base::Home, "Games/Heroic/Prefixes", Layout::PrefixesIn, kWineOrProton},
    {"Bottles", kNative, "", Base::Data, "bottles/bottles", Layout::Bottles},
    {"Bottles", "Flatpak", ".var/app/com.usebottles.bottles", Base::Home,
     ".var/app/com.usebottles.bottles/data/bottles/bottles", Layout::Bottles},
    {"CrossOver", kNative, "", Base::Home, ".cxoffice", Layout::PrefixesIn, kItself,
     Titles::CrossOverBottle},
    {"PlayOnLinux", kNative, "", Base::Home, ".PlayOnLinux/wineprefix", Layout::PrefixesIn, kItself,
     Titles::PlayOnLinuxShortcut},
    {"Phoenicis", kNative, "", Base::Home, ".Phoenicis/containers/wineprefix", Layout::PrefixesIn},
    {"Phoenicis", "Flatpak", ".var/app/org.phoenicis.playonlinux", Base::Home,
     ".var/app/org.phoenicis.playonlinux/.Phoenicis/containers/wineprefix", Layout::PrefixesIn},
    {"umu", kNative, "", Base::Home, "Games/umu", Layout::PrefixesIn},
    // Before its folder of prefixes: what Faugus's list says of a prefix wins over its folder.
    // Newer versions keep the list in the data folder, older ones in the configuration folder.
    {"Faugus", kNative, "", Base::Data, "faugus-launcher/games.json", Layout::FaugusGames},
    {"Faugus", kNative, "", Base::Config, "faugus-launcher/games.json", Layout::FaugusGames},
    {"Faugus", "Flatpak", ".var/app/io.github.Faugus.faugus-launcher", Base::Home,
     ".var/app/io.github.Faugus.faugus-launcher/data/faugus-launcher/games.json",
     Layout::FaugusGames},
    {"Faugus", "Flatpak", ".var/app/io.github.Faugus.faugus-launcher", Base::Home,
     ".var/app/io.github.Faugus.faugus-launcher/config/faugus-launcher/games.json",
     Layout::FaugusGames},
    {"Faugus", kNative, "", Base::Home, "Faugus", Layout::PrefixesIn},
    {"Minigalaxy", kNative, "", Base::Home, "GOG Games", Layout::PrefixesIn, {"prefix", nullptr}},
    {"winetricks", kNative, "", Base::Data, "wineprefixes", Layout::PrefixesIn},
    // Last: a prefix found here that a launcher's place above also reaches is that launcher's.
    {"", kNative, "", Base::Home, "Games", Layout::PrefixesIn},
};

// The origin of what a set WINEPREFIX names: the only candidate then.
inline constexpr const char* kWinePrefixOrigin = "WINEPREFIX";

// The place's folder as the player reads it: "~/.local/share/Steam" (the base folder by its
// default), or a package's own folder, "Flatpak's ~/.var/app/com.valvesoftware.Steam".
std::string ShownFolder(const Place& place);

// How the chooser names what is found at the place, before what the place says of each
// prefix: "Steam (Flatpak)"; a place that is a prefix names its folder, "Wine, ~/.wine", and
// so does a folder no launcher keeps, "~/Games".
std::string OriginOf(const Place& place);

} // namespace wine_prefixes
