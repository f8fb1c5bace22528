#include "wine_prefixes/prefix_discovery.h"

#include "test_database.h"
#include "tests/platform/seam/test_seam.h"
#include "tests/support/binary_vdf.h"
#include "tests/support/fake_home.h"
#include "tests/support/reg_text.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace wine_prefixes {
void PrintTo(const FoundPrefix& p, std::ostream* os) {
    *os << "{" << p.path << " | " << p.origin << " | " << p.gameFolder << " | " << p.title << "}";
}
} // namespace wine_prefixes

namespace qmtest {
namespace {

namespace fs = std::filesystem;
using wine_prefixes::FoundPrefix;

// What a case expects to be found, with its path relative to the home folder.
struct Expected {
    std::string path;
    std::string origin;
    std::string gameFolder = "C:\\Games\\OP";
    std::string title = {};
};

struct DiscoveryCase {
    const char* name;
    std::function<void(FakeHome&)> lay;
    std::vector<Expected> found;
};

// A Steam library list naming these folders, as Steam writes it.
std::string LibraryList(std::initializer_list<const char*> folders) {
    std::string text = "\"libraryfolders\"\n{\n";
    int n = 0;
    for (const char* folder : folders) {
        text += "\t\"" + std::to_string(n++) + "\"\n\t{\n\t\t\"path\"\t\t\"" + folder +
                "\"\n\t\t\"apps\"\n\t\t{\n\t\t}\n\t}\n";
    }
    return text + "}\n";
}

constexpr const char* kSteam = ".local/share/Steam";
constexpr const char* kFlatpakSteam = ".var/app/com.valvesoftware.Steam/.local/share/Steam";
constexpr const char* kOp = "C:\\Games\\OP";
constexpr const char* kHeroic = ".config/heroic";
constexpr const char* kFlatpakHeroic = ".var/app/com.heroicgameslauncher.hgl/config/heroic";

// Heroic's configuration of the game `appName`, in the shape Heroic writes it, with its
// prefix and the type of its runner ("wine", "proton").
std::string HeroicConfig(const std::string& appName, const std::string& winePrefix,
                         const std::string& type) {
    return "{\"" + appName + "\": {\"autoInstallDxvk\": true, \"winePrefix\": \"" + winePrefix +
           "\", \"wineVersion\": {\"bin\": \"/usr/bin/wine\", \"name\": \"Wine Default\", " +
           "\"type\": \"" + type + "\"}},\n\"version\": \"v0\", \"explicit\": true}\n";
}

// The file `name` of Heroic's configuration folder `heroic`.
std::string In(const char* heroic, const std::string& name) {
    return std::string(heroic) + "/" + name;
}

// Faugus's list of its games with these titles and prefixes, in the shape Faugus writes it.
std::string FaugusList(std::initializer_list<std::pair<std::string, std::string>> games) {
    std::string text = "[";
    for (const auto& [title, prefix] : games) {
        text += std::string(text.size() > 1 ? "," : "") + "\n    {\n        \"gameid\": \"g\",\n" +
                "        \"title\": \"" + title + "\",\n        \"path\": \"" + prefix +
                "/drive_c/Games/OP/OP.exe\",\n        \"prefix\": \"" + prefix +
                "\",\n        \"runner\": \"GE-Proton\"\n    }";
    }
    return text + "\n]";
}

constexpr const char* kFlatpakFaugus = ".var/app/io.github.Faugus.faugus-launcher";

// Lutris's games table, with the columns the search reads and some of the others.
constexpr const char* kGamesTable =
    "CREATE TABLE games (id INTEGER PRIMARY KEY, name TEXT, slug TEXT, runner TEXT, "
    "directory TEXT, installed INTEGER, configpath TEXT);";

// A pga.db at `relative` in the home whose games table holds these rows, given as the
// VALUES of an INSERT of (name, slug, configpath).
void LutrisDatabase(FakeHome& home, std::string_view relative, const std::string& rows) {
    TestDatabase db(home.path() / relative);
    db.run(kGamesTable);
    db.run("INSERT INTO games (name, slug, configpath) VALUES " + rows + ";");
}

std::string Proton(const std::string& library, const std::string& app) {
    return library + "/steamapps/compatdata/" + app + "/pfx";
}

// A Steam game's manifest in its library, as Steam writes it.
void AddManifest(FakeHome& h, const std::string& library, const std::string& app,
                 const std::string& name) {
    h.write(library + "/steamapps/appmanifest_" + app + ".acf",
            "\"AppState\"\n{\n\t\"appid\"\t\t\"" + app + "\"\n\t\"Universe\"\t\t\"1\"\n" +
                "\t\"name\"\t\t\"" + name + "\"\n\t\"StateFlags\"\t\t\"4\"\n}\n");
}

// The games a Steam user added, in Steam's binary shortcuts.vdf.
void AddShortcuts(FakeHome& h, const std::string& root, const std::string& user,
                  const std::string& bytes) {
    h.write(root + "/userdata/" + user + "/config/shortcuts.vdf", bytes);
}

// The appid 3456106500 (0xce000004; -838860796 as the file's int32) as the file holds it,
// and 12345 (0x3039).
const std::string kAddedAppidBytes("\x04\x00\x00\xce", 4);
const std::string kSmallAppidBytes("\x39\x30\x00\x00", 4);

// Gives the folders a case made unreadable their modes back, so that they can be removed.
void MakeAllReadable(const fs::path& root) {
    std::error_code ignored;
    ::chmod(root.c_str(), 0755);
    for (auto it = fs::recursive_directory_iterator(root, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored)) {
        if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
            ::chmod(it->path().c_str(), 0755);
        }
    }
}

class Discovery : public testing::TestWithParam<DiscoveryCase> {};

TEST_P(Discovery, FindsThePrefixesThatHoldTheGame) {
    FakeHome home;
    GetParam().lay(home);
    std::vector<FoundPrefix> expected;
    for (const Expected& e : GetParam().found) {
        expected.push_back({home.at(e.path), e.origin, e.gameFolder, e.title});
    }
    EXPECT_EQ(wine_prefixes::FindGamePrefixes(home.search()), expected);
    MakeAllReadable(home.path());
}

INSTANTIATE_TEST_SUITE_P(
    Homes, Discovery,
    testing::Values(
        DiscoveryCase{"Empty", [](FakeHome&) {}, {}},
        DiscoveryCase{
            "WineDefault", [](FakeHome& h) { h.addPrefix(".wine"); }, {{".wine", "Wine, ~/.wine"}}},
        DiscoveryCase{
            "APrefixWithoutTheGame", [](FakeHome& h) { h.addPrefixWithoutGame(".wine"); }, {}},
        DiscoveryCase{"TheKeyWithoutItsValue",
                      [](FakeHome& h) { h.addPrefix(".wine", {.value = "InstallPath"}); },
                      {}},
        DiscoveryCase{"ValueNamesWithoutRegardToCase",
                      [](FakeHome& h) { h.addPrefix(".wine", {.value = "DIRECTORY"}); },
                      {{".wine", "Wine, ~/.wine"}}},
        DiscoveryCase{"ProtonInTwoLibraries",
                      [](FakeHome& h) {
                          h.write(std::string(kSteam) + "/steamapps/libraryfolders.vdf",
                                  LibraryList({"{home}/.local/share/Steam", "{home}/games"}));
                          h.addPrefix(Proton(kSteam, "2000"), {.win64 = true});
                          h.addPrefixWithoutGame(Proton(kSteam, "3000"));
                          h.addPrefix(Proton("games", "400"), {.folder = "D:\\OP"});
                          h.addPrefix(Proton("games", "40"));
                      },
                      {{Proton(kSteam, "2000"), "Steam, app 2000"},
                       {Proton("games", "40"), "Steam, app 40"},
                       {Proton("games", "400"), "Steam, app 400", "D:\\OP"}}},
        DiscoveryCase{"SteamsOwnLinkFindsEachPrefixOnce",
                      [](FakeHome& h) {
                          h.link(".steam/steam", h.path() / kSteam);
                          h.write(std::string(kSteam) + "/steamapps/libraryfolders.vdf",
                                  LibraryList({"{home}/.local/share/Steam"}));
                          h.write(std::string(kSteam) + "/config/libraryfolders.vdf",
                                  LibraryList({"{home}/.steam/steam"}));
                          h.addPrefix(Proton(kSteam, "2000"));
                      },
                      {{Proton(".steam/steam", "2000"), "Steam, app 2000"}}},
        DiscoveryCase{"FlatpakSteam",
                      [](FakeHome& h) { h.addPrefix(Proton(kFlatpakSteam, "2000")); },
                      {{Proton(kFlatpakSteam, "2000"), "Steam (Flatpak), app 2000"}}},
        DiscoveryCase{"BrokenLibraryList",
                      [](FakeHome& h) {
                          h.write(std::string(kSteam) + "/steamapps/libraryfolders.vdf",
                                  "\"libraryfolders\" { \"1\" { \"path\" \"{home}/games\" } "
                                  "\"2\" { \"path\" \"{home}/mo");
                          h.addPrefix(Proton(kSteam, "2000"));
                          h.addPrefix(Proton("games", "3000"));
                          h.addPrefix(Proton("more", "4000"));
                      },
                      {{Proton(kSteam, "2000"), "Steam, app 2000"},
                       {Proton("games", "3000"), "Steam, app 3000"}}},
        DiscoveryCase{"OnlyNumberedCompatdataFolders",
                      [](FakeHome& h) {
                          h.addPrefix(Proton(kSteam, "shadercache"));
                          h.addPrefix(std::string(kSteam) + "/steamapps/compatdata/2000");
                      },
                      {}},
        DiscoveryCase{"Lutris",
                      [](FakeHome& h) {
                          h.write(".config/lutris/games/op-1700000000.yml",
                                  "game:\n  exe: x\n  prefix: ~/Games/op\nsystem: {}\n");
                          h.write(".local/share/lutris/games/eaw-1700000001.yml",
                                  "game:\n  prefix: '{home}/Wine prefixes/eaw'\n");
                          h.write(".local/share/lutris/games/notes.txt",
                                  "game:\n  prefix: {home}/notes\n");
                          h.addPrefix("Games/op");
                          h.addPrefix("Wine prefixes/eaw");
                          h.addPrefix("notes");
                          h.addPrefix("Games/other");
                      },
                      // What no Lutris file names is a folder of ~/Games, not Lutris's.
                      {{"Games/op", "Lutris, op"},
                       {"Wine prefixes/eaw", "Lutris, eaw"},
                       {"Games/other", "~/Games, other"}}},
        // A NUL would end the path early, here at the registry of a prefix that holds the
        // game: the file names no prefix, whether the NUL is an escape of a quoted scalar or
        // a byte of the file.
        DiscoveryCase{"ALutrisPrefixHoldingANulNamesNone",
                      [](FakeHome& h) {
                          h.write(".config/lutris/games/escaped.yml",
                                  "game:\n  prefix: \"{home}/Wine prefixes/op/system.reg\\0/x\"\n");
                          h.write(".config/lutris/games/byte.yml",
                                  "game:\n  prefix: {home}/Wine prefixes/eaw/system.reg" +
                                      std::string(1, '\0') + "/x\n");
                          h.addPrefix("Wine prefixes/op");
                          h.addPrefix("Wine prefixes/eaw");
                      },
                      {}},
        DiscoveryCase{"LutrisFlatpak",
                      [](FakeHome& h) {
                          h.write(".var/app/net.lutris.Lutris/data/lutris/games/op.yml",
                                  "game:\n  prefix: {home}/p\n");
                          h.addPrefix("p");
                      },
                      {{"p", "Lutris (Flatpak), op"}}},
        DiscoveryCase{
            "Bottles",
            [](FakeHome& h) {
                h.addPrefix(".local/share/bottles/bottles/Gaming");
                h.addPrefixWithoutGame(".local/share/bottles/bottles/Office");
                h.addPrefix(".var/app/com.usebottles.bottles/data/bottles/bottles/OP");
            },
            {{".local/share/bottles/bottles/Gaming", "Bottles, Gaming"},
             {".var/app/com.usebottles.bottles/data/bottles/bottles/OP", "Bottles (Flatpak), OP"}}},
        DiscoveryCase{"LutrisQuotedAndFlowStyle",
                      [](FakeHome& h) {
                          h.write(".config/lutris/games/op-1700000000.yml",
                                  "game: {prefix: \"{home}/Games/op\", exe: x}\n");
                          h.write(".local/share/lutris/games/eaw-1700000001.yml",
                                  "game:\n  prefix: '~/Games/eaw'\n");
                          h.addPrefix("Games/op");
                          h.addPrefix("Games/eaw");
                      },
                      {{"Games/op", "Lutris, op"}, {"Games/eaw", "Lutris, eaw"}}},
        DiscoveryCase{"AMalformedLutrisFileIsPassedOver",
                      [](FakeHome& h) {
                          h.write(".config/lutris/games/bad.yml",
                                  "game: {prefix: {home}/Games/bad, exe: [x}\n");
                          h.write(".config/lutris/games/good.yml",
                                  "game:\n  prefix: {home}/Games/good\n");
                          h.addPrefix("Games/bad");
                          h.addPrefix("Games/good");
                      },
                      // The file names nothing: its prefix is only a folder of ~/Games.
                      {{"Games/good", "Lutris, good"}, {"Games/bad", "~/Games, bad"}}},
        DiscoveryCase{
            "LutrisGamesNamedByLutrisDatabase",
            [](FakeHome& h) {
                h.write(".config/lutris/games/op-1700000000.yml", "game:\n  prefix: ~/Games/op\n");
                h.write(".config/lutris/games/eaw-1700000001.yml",
                        "game:\n  prefix: ~/Games/eaw\n");
                h.write(".var/app/net.lutris.Lutris/config/lutris/games/sfc-1700000002.yml",
                        "game:\n  prefix: ~/flatpak/sfc\n");
                h.write(".var/app/net.lutris.Lutris/config/lutris/games/opf-1700000003.yml",
                        "game:\n  prefix: ~/flatpak/op\n");
                LutrisDatabase(h, ".local/share/lutris/pga.db",
                               "('Starfleet Command: Orion Pirates', 'op', 'op-1700000000'),"
                               "('Not the Flatpak''s game', 'sfc', 'sfc-1700000002')");
                LutrisDatabase(h, ".var/app/net.lutris.Lutris/data/lutris/pga.db",
                               "('Orion Pirates in the Flatpak', 'op', 'opf-1700000003')");
                h.addPrefix("Games/op");
                h.addPrefix("Games/eaw");
                h.addPrefix("flatpak/sfc");
                h.addPrefix("flatpak/op");
            },
            {{"Games/eaw", "Lutris, eaw"},
             {"Games/op", "Lutris, op", "C:\\Games\\OP", "Starfleet Command: Orion Pirates"},
             {"flatpak/op", "Lutris (Flatpak), opf", "C:\\Games\\OP",
              "Orion Pirates in the Flatpak"},
             {"flatpak/sfc", "Lutris (Flatpak), sfc"}}},
        DiscoveryCase{"ALutrisDatabaseBesideTheGamesFolderComesFirst",
                      [](FakeHome& h) {
                          h.write(".config/lutris/games/op.yml", "game:\n  prefix: ~/Games/op\n");
                          h.write(".config/lutris/games/eaw.yml", "game:\n  prefix: ~/Games/eaw\n");
                          LutrisDatabase(h, ".config/lutris/pga.db",
                                         "('Orion Pirates, beside', 'op', 'op')");
                          LutrisDatabase(h, ".local/share/lutris/pga.db",
                                         "('Orion Pirates, in the data folder', 'op', 'op'),"
                                         "('Empires at War', 'eaw', 'eaw')");
                          h.addPrefix("Games/op");
                          h.addPrefix("Games/eaw");
                      },
                      {{"Games/eaw", "Lutris, eaw", "C:\\Games\\OP", "Empires at War"},
                       {"Games/op", "Lutris, op", "C:\\Games\\OP", "Orion Pirates, beside"}}},
        DiscoveryCase{"AGarbageLutrisDatabaseNamesNothing",
                      [](FakeHome& h) {
                          h.write(".config/lutris/games/op.yml", "game:\n  prefix: ~/Games/op\n");
                          h.write(".local/share/lutris/pga.db",
                                  "SQLite format 3 and then nothing a database holds");
                          h.addPrefix("Games/op");
                      },
                      {{"Games/op", "Lutris, op"}}},
        DiscoveryCase{
            "BottlesNamedByTheirBottleYml",
            [](FakeHome& h) {
                h.addPrefix(".local/share/bottles/bottles/Starfleet_Command");
                h.write(".local/share/bottles/bottles/Starfleet_Command/bottle.yml",
                        "Arch: win64\nName: Starfleet Command\nPath: Starfleet_Command\n"
                        "Runner: soda-7.0-9\n");
                h.addPrefix(".local/share/bottles/bottles/Unnamed");
                h.addPrefixWithoutGame(".local/share/bottles/bottles/Office");
                h.write(".local/share/bottles/bottles/Office/bottle.yml", "Name: Office\n");
                h.addPrefix(".var/app/com.usebottles.bottles/data/bottles/bottles/OP");
                h.write(".var/app/com.usebottles.bottles/data/bottles/bottles/OP/bottle.yml",
                        "{Name: 'Orion Pirates', Path: OP}");
            },
            {{".local/share/bottles/bottles/Starfleet_Command", "Bottles, Starfleet_Command",
              "C:\\Games\\OP", "Starfleet Command"},
             {".local/share/bottles/bottles/Unnamed", "Bottles, Unnamed"},
             {".var/app/com.usebottles.bottles/data/bottles/bottles/OP", "Bottles (Flatpak), OP",
              "C:\\Games\\OP", "Orion Pirates"}}},
        DiscoveryCase{
            "BottlesMadeElsewhereAndInTheCustomBottlesFolder",
            [](FakeHome& h) {
                h.addPrefix(".local/share/bottles/bottles/Gaming");
                // A bottle made in a folder of the player's choosing: its placeholder.
                h.write(".local/share/bottles/bottles/OP/placeholder.yml",
                        "Id: OP\nPath: {home}/elsewhere/OP\n");
                h.addPrefix("elsewhere/OP");
                h.write("elsewhere/OP/bottle.yml", "Name: Orion Pirates\nPath: OP\n");
                h.write(".local/share/bottles/bottles/Home/placeholder.yml",
                        "Path: '~/elsewhere/Home'\n");
                h.addPrefix("elsewhere/Home");
                h.write(".local/share/bottles/bottles/Relative/placeholder.yml",
                        "Path: elsewhere/Relative\n");
                h.addPrefix("elsewhere/Relative");
                // Bottles' own settings name a folder whose every folder is a bottle.
                h.write(".local/share/bottles/data.yml",
                        "custom_bottles_path: {home}/My Bottles\nsteam_apps: false\n");
                h.addPrefix("My Bottles/SFC");
                h.write("My Bottles/SFC/bottle.yml", "Name: SFC in my folder\n");
                h.addPrefix(".var/app/com.usebottles.bottles/data/bottles/bottles/Flat");
                h.write(".var/app/com.usebottles.bottles/data/bottles/data.yml",
                        "{custom_bottles_path: ~/Flatpak Bottles}");
                h.addPrefix("Flatpak Bottles/EAW");
                h.write("Flatpak Bottles/EAW/bottle.yml", "Name: \"Empires at War\"\n");
            },
            // In Bottles' order: its folder's bottles by name, then the custom folder's; the
            // Flatpak's after. A placeholder's relative path names nothing.
            {{".local/share/bottles/bottles/Gaming", "Bottles, Gaming"},
             {"elsewhere/Home", "Bottles, Home"},
             {"elsewhere/OP", "Bottles, OP", "C:\\Games\\OP", "Orion Pirates"},
             {"My Bottles/SFC", "Bottles, SFC", "C:\\Games\\OP", "SFC in my folder"},
             {".var/app/com.usebottles.bottles/data/bottles/bottles/Flat",
              "Bottles (Flatpak), Flat"},
             {"Flatpak Bottles/EAW", "Bottles (Flatpak), EAW", "C:\\Games\\OP", "Empires at War"}}},
        DiscoveryCase{
            "SteamsDebianInstallationAndSnapsHiddenFolder",
            [](FakeHome& h) {
                h.addPrefix(Proton(".steam/debian-installation", "2000"));
                h.addPrefix(Proton(".snap/data/steam/common/.local/share/Steam", "7"));
            },
            {{Proton(".steam/debian-installation", "2000"), "Steam, app 2000"},
             {Proton(".snap/data/steam/common/.local/share/Steam", "7"), "Steam (Snap), app 7"}}},
        DiscoveryCase{
            "SnapsSteam",
            [](FakeHome& h) { h.addPrefix(Proton("snap/steam/common/.local/share/Steam", "7")); },
            {{Proton("snap/steam/common/.local/share/Steam", "7"), "Steam (Snap), app 7"}}},
        DiscoveryCase{"ALibraryBroughtFromWindowsSpellsSteamAppsInMixedCase",
                      [](FakeHome& h) {
                          h.write(std::string(kSteam) + "/steamapps/libraryfolders.vdf",
                                  LibraryList({"{home}/.local/share/Steam", "{home}/win"}));
                          h.addPrefix("win/SteamApps/compatdata/300/pfx");
                      },
                      {{"win/SteamApps/compatdata/300/pfx", "Steam, app 300"}}},
        DiscoveryCase{
            "Heroic",
            [](FakeHome& h) {
                // With Wine, and with Proton (its prefix in pfx); the older folder.
                h.addPrefix("Games/Heroic/Prefixes/default/Starfleet Command OP");
                h.addPrefix("Games/Heroic/Prefixes/default/SFC2/pfx");
                h.addPrefix("Games/Heroic/Prefixes/Orion Pirates");
            },
            {{"Games/Heroic/Prefixes/default/SFC2/pfx", "Heroic, SFC2"},
             {"Games/Heroic/Prefixes/default/Starfleet Command OP", "Heroic, Starfleet Command OP"},
             {"Games/Heroic/Prefixes/Orion Pirates", "Heroic, Orion Pirates"}}},
        DiscoveryCase{"HeroicConfigurationsNamePrefixesAnywhere",
                      [](FakeHome& h) {
                          h.write(In(kHeroic, "GamesConfig/sfcop.json"),
                                  HeroicConfig("sfcop", "~/Wine/op", "wine"));
                          h.write(In(kHeroic, "GamesConfig/1207658930.json"),
                                  HeroicConfig("1207658930", "{home}/Proton/sfc2/", "proton"));
                          h.write(In(kHeroic, "gog_store/installed.json"),
                                  R"({"installed": [{"platform": "windows", "appName": "sfcop",
                            "install_path": "/home/ann/Games/Heroic/OP",
                            "title": "Starfleet Command: Orion Pirates"}]})");
                          h.write(In(kHeroic, "store_cache/gog_library.json"),
                                  R"({"games": [{"app_name": "1207658930",
                            "title": "Starfleet Command II"}]})");
                          h.addPrefix("Wine/op");
                          // Proton keeps the prefix in pfx; the folder Heroic names is none.
                          h.addPrefix("Proton/sfc2/pfx");
                      },
                      {{"Proton/sfc2/pfx", "Heroic, 1207658930", kOp, "Starfleet Command II"},
                       {"Wine/op", "Heroic, sfcop", kOp, "Starfleet Command: Orion Pirates"}}},
        DiscoveryCase{
            "HeroicsFlatpakTitlesFromItsOwnLists",
            [](FakeHome& h) {
                h.write(In(kFlatpakHeroic, "GamesConfig/sfcop.json"),
                        HeroicConfig("sfcop", "{home}/Flatpak prefixes/op", "proton"));
                h.write(In(kFlatpakHeroic, "sideload_apps/library.json"),
                        R"({"games": [{"app_name": "sfcop", "title": "SFC: OP, sideloaded"}]})");
                h.write(In(kHeroic, "gog_store/installed.json"),
                        R"({"installed": [{"appName": "sfcop", "title": "Not the Flatpak's"}]})");
                h.addPrefix("Flatpak prefixes/op/pfx");
            },
            {{"Flatpak prefixes/op/pfx", "Heroic (Flatpak), sfcop", kOp, "SFC: OP, sideloaded"}}},
        DiscoveryCase{
            "WhatHeroicsConfigurationSaysWinsOverItsFolder",
            [](FakeHome& h) {
                h.write(
                    In(kHeroic, "GamesConfig/sfcop.json"),
                    HeroicConfig("sfcop", "~/Games/Heroic/Prefixes/default/Orion Pirates", "wine"));
                h.write(In(kHeroic, "gog_store/library.json"),
                        R"({"games": [{"app_name": "sfcop", "title": "Orion Pirates"}]})");
                h.addPrefix("Games/Heroic/Prefixes/default/Orion Pirates");
                h.addPrefix("Games/Heroic/Prefixes/default/Another");
            },
            {{"Games/Heroic/Prefixes/default/Orion Pirates", "Heroic, sfcop", kOp, "Orion Pirates"},
             {"Games/Heroic/Prefixes/default/Another", "Heroic, Another"}}},
        DiscoveryCase{
            "HeroicsTitlesFromEachOfItsLists",
            [](FakeHome& h) {
                for (const char* app : {"a", "b", "c", "d", "e"}) {
                    h.write(In(kHeroic, std::string("GamesConfig/") + app + ".json"),
                            HeroicConfig(app, std::string("~/p/") + app, "wine"));
                    h.addPrefix(std::string("p/") + app);
                }
                // The installed list knows a without its title: the library gives it.
                h.write(In(kHeroic, "gog_store/installed.json"),
                        R"({"installed": [{"appName": "a", "install_path": "/x"}]})");
                h.write(In(kHeroic, "gog_store/library.json"),
                        R"({"games": [{"app_name": "a", "title": "Title A"},
                                      {"app_name": "b", "title": "Not B's first"}]})");
                h.write(In(kHeroic, "legendaryConfig/legendary/installed.json"),
                        R"({"b": {"app_name": "b", "title": "Title B", "install_path": "/b"}})");
                h.write(In(kHeroic, "sideload_apps/library.json"),
                        R"({"games": [{"app_name": "c", "title": "  Title C "}]})");
                h.write(In(kHeroic, "store_cache/legendary_library.json"),
                        R"({"library": [{"app_name": "d", "title": "Title D"},
                                        {"app_name": "e", "title": 5}]})");
            },
            {{"p/a", "Heroic, a", kOp, "Title A"},
             {"p/b", "Heroic, b", kOp, "Title B"},
             {"p/c", "Heroic, c", kOp, "Title C"},
             {"p/d", "Heroic, d", kOp, "Title D"},
             {"p/e", "Heroic, e"}}},
        DiscoveryCase{
            "HeroicFilesThatCannotBeUsedArePassedOver",
            [](FakeHome& h) {
                h.write(In(kHeroic, "GamesConfig/cut.json"),
                        R"({"cut": {"winePrefix": "{home}/cut", "wineVersion": {"ty)");
                h.write(In(kHeroic, "GamesConfig/number.json"), R"({"number": {"winePrefix": 7}})");
                h.write(In(kHeroic, "GamesConfig/other.json"),
                        HeroicConfig("not-other", "{home}/other", "wine"));
                h.write(In(kHeroic, "GamesConfig/relative.json"),
                        HeroicConfig("relative", "relative", "wine"));
                h.write(In(kHeroic, "GamesConfig/array.json"), R"(["{home}/array"])");
                ::mkfifo(h.at(In(kHeroic, "GamesConfig/fifo.json")).c_str(), 0600);
                h.write(In(kHeroic, "GamesConfig/ok.json"), HeroicConfig("ok", "~/ok", "wine"));
                // A broken list gives no title; the next list still does.
                h.write(In(kHeroic, "gog_store/installed.json"), "{\"installed\": [{\"appN");
                h.write(In(kHeroic, "legendaryConfig/legendary/installed.json"), "\x89PNG\r\n");
                h.write(In(kHeroic, "store_cache/gog_library.json"),
                        R"({"games": [{"app_name": "ok", "title": "All right"}]})");
                for (const char* p : {"cut", "number", "other", "relative", "array", "ok"}) {
                    h.addPrefix(p);
                }
            },
            {{"ok", "Heroic, ok", kOp, "All right"}}},
        DiscoveryCase{"CrossOverUmuFaugusWinetricksAndPhoenicis",
                      [](FakeHome& h) {
                          h.addPrefix(".cxoffice/Starfleet");
                          h.addPrefix("Games/umu/umu-default");
                          h.addPrefix("Faugus/sfc");
                          h.addPrefix(".local/share/wineprefixes/sfcop");
                          h.addPrefix(".Phoenicis/containers/wineprefix/SFC");
                          h.addPrefix(".var/app/org.phoenicis.playonlinux/.Phoenicis/containers/"
                                      "wineprefix/OP");
                      },
                      {{".cxoffice/Starfleet", "CrossOver, Starfleet"},
                       {".Phoenicis/containers/wineprefix/SFC", "Phoenicis, SFC"},
                       {".var/app/org.phoenicis.playonlinux/.Phoenicis/containers/wineprefix/OP",
                        "Phoenicis (Flatpak), OP"},
                       {"Games/umu/umu-default", "umu, umu-default"},
                       {"Faugus/sfc", "Faugus, sfc"},
                       {".local/share/wineprefixes/sfcop", "winetricks, sfcop"}}},
        DiscoveryCase{
            "FaugussListNamesPrefixesAnywhereWithTheirTitles",
            [](FakeHome& h) {
                h.write(".local/share/faugus-launcher/games.json",
                        FaugusList({{"Starfleet Command: Orion Pirates", "{home}/Faugus/sfc-op"},
                                    {"Elsewhere", "~/Wine/eaw/"},
                                    {"Relative", "Wine/relative"},
                                    {"Without the game", "~/Wine/office"}}));
                // Where older versions keep it, and both places in the Flatpak.
                h.write(".config/faugus-launcher/games.json",
                        FaugusList({{"From an older Faugus", "{home}/older"}}));
                h.write(std::string(kFlatpakFaugus) + "/data/faugus-launcher/games.json",
                        FaugusList({{"In the Flatpak", "{home}/Faugus/flat"}}));
                h.write(std::string(kFlatpakFaugus) + "/config/faugus-launcher/games.json",
                        FaugusList({{"Older in the Flatpak", "{home}/flat-older"}}));
                for (const char* p : {"Faugus/sfc-op", "Wine/eaw", "Wine/relative", "older",
                                      "Faugus/flat", "flat-older", "Faugus/unlisted"}) {
                    h.addPrefix(p);
                }
                h.addPrefixWithoutGame("Wine/office");
            },
            {{"Faugus/sfc-op", "Faugus, sfc-op", kOp, "Starfleet Command: Orion Pirates"},
             {"Wine/eaw", "Faugus, eaw", kOp, "Elsewhere"},
             {"older", "Faugus, older", kOp, "From an older Faugus"},
             {"Faugus/flat", "Faugus (Flatpak), flat", kOp, "In the Flatpak"},
             {"flat-older", "Faugus (Flatpak), flat-older", kOp, "Older in the Flatpak"},
             {"Faugus/unlisted", "Faugus, unlisted"}}},
        DiscoveryCase{"WhatFaugussListSaysWinsOverAFolderOfPrefixesFoundBefore",
                      [](FakeHome& h) {
                          h.addPrefix(".cxoffice/OP");
                          h.write(".cxoffice/OP/cxbottle.conf",
                                  "[Bottle]\n\"Description\" = \"OP in CrossOver\"\n");
                          h.addPrefix("Games/umu/umu-default");
                          h.addPrefix("Games/umu/other");
                          h.write(".config/lutris/games/op.yml", "game:\n  prefix: ~/Games/op\n");
                          h.addPrefix("Games/op");
                          h.addPrefix(Proton(kSteam, "2000"));
                          h.write(
                              ".local/share/faugus-launcher/games.json",
                              FaugusList({{"Orion Pirates", "{home}/Games/umu/umu-default"},
                                          {"", "~/.cxoffice/OP"},
                                          {"Not Lutris's", "~/Games/op"},
                                          {"Not Steam's", "{home}/" + Proton(kSteam, "2000")}}));
                      },
                      // Found first only by the folder they lie in, then named by Faugus: they keep
                      // their place; a title Faugus does not give is kept. What Steam's and
                      // Lutris's own files found stays theirs.
                      {{Proton(kSteam, "2000"), "Steam, app 2000"},
                       {"Games/op", "Lutris, op"},
                       {".cxoffice/OP", "Faugus, OP", kOp, "OP in CrossOver"},
                       {"Games/umu/other", "umu, other"},
                       {"Games/umu/umu-default", "Faugus, umu-default", kOp, "Orion Pirates"}}},
        DiscoveryCase{"FaugussListsThatCannotBeUsedArePassedOver",
                      [](FakeHome& h) {
                          h.write(".local/share/faugus-launcher/games.json",
                                  "[{\"title\": \"Cut\", \"prefix\": \"{home}/Faugus/cut");
                          ::mkfifo(h.at(".config/faugus-launcher/games.json").c_str(), 0600);
                          h.write(std::string(kFlatpakFaugus) + "/data/faugus-launcher/games.json",
                                  R"({"title": "An object", "prefix": "{home}/object"})");
                          h.addPrefix("Faugus/cut");
                          h.addPrefix("object");
                      },
                      {{"Faugus/cut", "Faugus, cut"}}},
        DiscoveryCase{"CrossOverBottlesTitledByTheirDescription",
                      [](FakeHome& h) {
                          h.addPrefix(".cxoffice/Starfleet");
                          h.write(".cxoffice/Starfleet/cxbottle.conf",
                                  "[Bottle]\n\"Description\" = \"Starfleet Command\"\n"
                                  "\"Encoding\" = \"utf8\"\n");
                          h.addPrefix(".cxoffice/Untitled");
                      },
                      {{".cxoffice/Starfleet", "CrossOver, Starfleet", kOp, "Starfleet Command"},
                       {".cxoffice/Untitled", "CrossOver, Untitled"}}},
        DiscoveryCase{"MinigalaxyKeepsEachGamesPrefixInItsFolder",
                      [](FakeHome& h) {
                          h.addPrefix("GOG Games/Starfleet Command Orion Pirates/prefix");
                          h.addPrefix("GOG Games/Other");
                      },
                      {{"GOG Games/Starfleet Command Orion Pirates/prefix",
                        "Minigalaxy, Starfleet Command Orion Pirates"}}},
        DiscoveryCase{"PlayOnLinux",
                      [](FakeHome& h) { h.addPrefix(".PlayOnLinux/wineprefix/SFC_OP"); },
                      {{".PlayOnLinux/wineprefix/SFC_OP", "PlayOnLinux, SFC_OP"}}},
        DiscoveryCase{
            "PlayOnLinuxPrefixesTitledByTheirShortcuts",
            [](FakeHome& h) {
                h.addPrefix(".PlayOnLinux/wineprefix/SFC_OP");
                h.addPrefix(".PlayOnLinux/wineprefix/Other");
                h.write(".PlayOnLinux/shortcuts/Starfleet Command",
                        "#!/usr/bin/env playonlinux-bash\n"
                        "[ \"$PLAYONLINUX\" = \"\" ] && exit 0\n"
                        "source \"$PLAYONLINUX/lib/sources\"\n"
                        "export WINEPREFIX=\"{home}/.PlayOnLinux//wineprefix/SFC_OP\"\n"
                        "export WINEDEBUG=\"-all\"\n"
                        "POL_Wine \"OP.exe\" \"$@\"\n");
                h.write(".PlayOnLinux/shortcuts/Elsewhere",
                        "export WINEPREFIX=\"{home}/.PlayOnLinux//wineprefix/None\"\n");
            },
            {{".PlayOnLinux/wineprefix/Other", "PlayOnLinux, Other"},
             {".PlayOnLinux/wineprefix/SFC_OP", "PlayOnLinux, SFC_OP", kOp, "Starfleet Command"}}},
        DiscoveryCase{"EveryPlaceInItsOrder",
                      [](FakeHome& h) {
                          h.addPrefix(".PlayOnLinux/wineprefix/SFC_OP");
                          h.addPrefix(".local/share/bottles/bottles/Gaming");
                          h.addPrefix("Games/op");
                          h.addPrefix(Proton(kFlatpakSteam, "7"));
                          h.addPrefix(Proton(kSteam, "9"));
                          h.addPrefix(".wine");
                      },
                      {{".wine", "Wine, ~/.wine"},
                       {Proton(kSteam, "9"), "Steam, app 9"},
                       {Proton(kFlatpakSteam, "7"), "Steam (Flatpak), app 7"},
                       {".local/share/bottles/bottles/Gaming", "Bottles, Gaming"},
                       {".PlayOnLinux/wineprefix/SFC_OP", "PlayOnLinux, SFC_OP"},
                       {"Games/op", "~/Games, op"}}},
        DiscoveryCase{"ASteamGameIsNamedByItsManifest",
                      [](FakeHome& h) {
                          h.write(std::string(kSteam) + "/steamapps/libraryfolders.vdf",
                                  LibraryList({"{home}/.local/share/Steam", "{home}/games"}));
                          h.addPrefix(Proton(kSteam, "2000"));
                          AddManifest(h, kSteam, "2000", "Starfleet Command: Orion Pirates");
                          h.addPrefix(Proton("games", "3000"));
                          AddManifest(h, "games", "3000", "Orion Pirates, the other library");
                          // Its manifest lies in the other library: no name here.
                          h.addPrefix(Proton(kSteam, "4000"));
                          AddManifest(h, "games", "4000", "Elsewhere");
                          h.addPrefix(Proton(kFlatpakSteam, "5000"));
                          AddManifest(h, kFlatpakSteam, "5000", "In the Flatpak");
                      },
                      {{.path = Proton(kSteam, "2000"),
                        .origin = "Steam, app 2000",
                        .title = "Starfleet Command: Orion Pirates"},
                       {.path = Proton(kSteam, "4000"), .origin = "Steam, app 4000"},
                       {.path = Proton("games", "3000"),
                        .origin = "Steam, app 3000",
                        .title = "Orion Pirates, the other library"},
                       {.path = Proton(kFlatpakSteam, "5000"),
                        .origin = "Steam (Flatpak), app 5000",
                        .title = "In the Flatpak"}}},
        DiscoveryCase{
            "AGameAddedToSteamIsNamedByTheShortcut",
            [](FakeHome& h) {
                h.write(std::string(kSteam) + "/steamapps/libraryfolders.vdf",
                        LibraryList({"{home}/.local/share/Steam", "{home}/games"}));
                // Two users: each one's shortcuts count, in either library.
                AddShortcuts(h, kSteam, "12345678",
                             vdf::Shortcuts(vdf::Shortcut(
                                 "0", kAddedAppidBytes, "Starfleet Command: Orion Pirates (GOG)")));
                AddShortcuts(h, kSteam, "87654321",
                             vdf::Shortcuts(vdf::Shortcut("0", kSmallAppidBytes, "Second user's")));
                h.addPrefix(Proton(kSteam, "3456106500"));
                h.addPrefix(Proton("games", "12345"));
                // Another installation's shortcuts name only its own prefixes.
                h.addPrefix(Proton(kFlatpakSteam, "3456106500"));
            },
            {{.path = Proton(kSteam, "3456106500"),
              .origin = "Steam, app 3456106500",
              .title = "Starfleet Command: Orion Pirates (GOG)"},
             {.path = Proton("games", "12345"),
              .origin = "Steam, app 12345",
              .title = "Second user's"},
             {.path = Proton(kFlatpakSteam, "3456106500"),
              .origin = "Steam (Flatpak), app 3456106500"}}},
        DiscoveryCase{
            "AShortcutsFileCutMidEntryNamesTheEntriesBefore",
            [](FakeHome& h) {
                const std::string file =
                    vdf::Object("shortcuts") + vdf::Shortcut("0", kSmallAppidBytes, "Whole") +
                    vdf::Object("1") + vdf::Int32Bytes("appid", kAddedAppidBytes) +
                    vdf::String("AppName", "Cut") + "\x01Ex";
                AddShortcuts(h, kSteam, "12345678", file);
                h.addPrefix(Proton(kSteam, "12345"));
                h.addPrefix(Proton(kSteam, "3456106500"));
            },
            {{.path = Proton(kSteam, "12345"), .origin = "Steam, app 12345", .title = "Whole"},
             {.path = Proton(kSteam, "3456106500"), .origin = "Steam, app 3456106500"}}},
        DiscoveryCase{"AnOlderShortcutsFileSpellsAppnameInLowerCase",
                      [](FakeHome& h) {
                          AddShortcuts(h, kSteam, "12345678",
                                       vdf::Shortcuts(vdf::Object("0") +
                                                      vdf::Int32Bytes("appid", kAddedAppidBytes) +
                                                      vdf::String("appname", "Orion Pirates") +
                                                      vdf::String("exe", "/x") + vdf::End()));
                          h.addPrefix(Proton(kSteam, "3456106500"));
                      },
                      {{.path = Proton(kSteam, "3456106500"),
                        .origin = "Steam, app 3456106500",
                        .title = "Orion Pirates"}}},
        DiscoveryCase{
            "NamesThatCannotBeReadAreNone",
            [](FakeHome& h) {
                // A manifest that is a FIFO, one with a control character in its
                // name, one of garbage; shortcuts that are a FIFO, a folder, garbage.
                h.addPrefix(Proton(kSteam, "1"));
                ::mkfifo(h.at(std::string(kSteam) + "/steamapps/appmanifest_1.acf").c_str(), 0600);
                h.addPrefix(Proton(kSteam, "2"));
                AddManifest(h, kSteam, "2", "Two\x01");
                h.addPrefix(Proton(kSteam, "3"));
                h.write(std::string(kSteam) + "/steamapps/appmanifest_3.acf",
                        std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
                h.addPrefix(Proton(kSteam, "12345"));
                fs::create_directories(h.at(std::string(kSteam) + "/userdata/1/config"));
                ::mkfifo(h.at(std::string(kSteam) + "/userdata/1/config/shortcuts.vdf").c_str(),
                         0600);
                fs::create_directories(
                    h.at(std::string(kSteam) + "/userdata/2/config/shortcuts.vdf"));
                AddShortcuts(h, kSteam, "3", "garbage");
            },
            {{.path = Proton(kSteam, "1"), .origin = "Steam, app 1"},
             {.path = Proton(kSteam, "2"), .origin = "Steam, app 2"},
             {.path = Proton(kSteam, "3"), .origin = "Steam, app 3"},
             {.path = Proton(kSteam, "12345"), .origin = "Steam, app 12345"}}},
        DiscoveryCase{"UnreadableThingsArePassedOver",
                      [](FakeHome& h) {
                          // A folder nobody but root may read, a registry that is a FIFO, a
                          // prefix that is a file, a link to nowhere, a link to itself.
                          h.addPrefix(Proton(kSteam, "1"));
                          ::chmod(h.at(Proton(kSteam, "1")).c_str(), 0);
                          fs::create_directories(h.at(Proton(kSteam, "2")));
                          ::mkfifo(h.at(Proton(kSteam, "2") + "/system.reg").c_str(), 0600);
                          h.write(Proton(kSteam, "3"), "not a folder");
                          h.link(Proton(kSteam, "4"), "/nowhere/at/all");
                          h.link(std::string(kSteam) + "/steamapps/compatdata/5", "5");
                          h.addPrefix(Proton(kSteam, "6"));
                          ::chmod(h.at(".local/share/bottles").c_str(), 0);
                      },
                      // Root reads the first anyway; everyone else passes over it.
                      ::geteuid() == 0
                          ? std::vector<Expected>{{Proton(kSteam, "1"), "Steam, app 1"},
                                                  {Proton(kSteam, "6"), "Steam, app 6"}}
                          : std::vector<Expected>{{Proton(kSteam, "6"), "Steam, app 6"}}}),
    CaseName<DiscoveryCase>);

TEST(DiscoveryTest, WinePrefixAloneIsSearchedWhenSet) {
    FakeHome home;
    home.addPrefix(".wine");
    home.addPrefix(Proton(kSteam, "2000"));
    home.addPrefix("elsewhere", {.folder = "C:\\Elsewhere"});
    home.addPrefixWithoutGame("empty");

    wine_prefixes::PrefixSearch search = home.search();
    search.winePrefix = home.at("elsewhere");
    EXPECT_EQ(wine_prefixes::FindGamePrefixes(search),
              (std::vector<FoundPrefix>{{home.at("elsewhere"), "WINEPREFIX", "C:\\Elsewhere"}}));

    search.winePrefix = home.at("empty");
    EXPECT_EQ(wine_prefixes::FindGamePrefixes(search), std::vector<FoundPrefix>{})
        << "the others are not looked at even when it lacks the game";

    search.winePrefix = "";
    EXPECT_EQ(wine_prefixes::FindGamePrefixes(search).size(), 2u) << "set but empty is not set";
}

// The registry of a prefix Faugus's list names, outside every folder the search walks, is
// named in the read error when it cannot be used, as any prefix's is.
TEST(DiscoveryTest, ARegistryFaugussListNamesThatCannotBeUsedIsSaidSo) {
    FakeHome home;
    home.write(".local/share/faugus-launcher/games.json",
               FaugusList({{"A FIFO", "~/Wine/fifo"}, {"Fine", "~/Wine/fine"}}));
    fs::create_directories(home.at("Wine/fifo"));
    ASSERT_EQ(::mkfifo(home.at("Wine/fifo/system.reg").c_str(), 0600), 0);
    home.addPrefix("Wine/fine");
    const wine_prefixes::PrefixSearchResult result =
        wine_prefixes::SearchGamePrefixes(home.search());
    EXPECT_EQ(result.found, (std::vector<FoundPrefix>{
                                {home.at("Wine/fine"), "Faugus, fine", "C:\\Games\\OP", "Fine"}}));
    EXPECT_EQ(result.passedOver,
              std::vector<std::string>{home.at("Wine/fifo") + "/system.reg: not a regular file"});
}

TEST(DiscoveryTest, TheEditionsKeyAndValueDecide) {
    FakeHome home;
    home.addPrefix(".wine");
    home.addPrefix(Proton(kSteam, "2000"),
                   {.key = kEawGameKey, .value = kEawGameValue, .folder = "C:\\SFC2"});
    wine_prefixes::PrefixSearch search = home.search();
    search.registryKey = kEawGameKey;
    search.registryValue = kEawGameValue;
    EXPECT_EQ(wine_prefixes::FindGamePrefixes(search),
              (std::vector<FoundPrefix>{
                  {home.at(Proton(kSteam, "2000")), "Steam, app 2000", "C:\\SFC2"}}));
}

TEST(DiscoveryTest, TheBaseDirectoryVariablesMoveDataAndConfiguration) {
    FakeHome home;
    home.addPrefix("data/Steam/steamapps/compatdata/2000/pfx");
    home.addPrefix("data/bottles/bottles/Gaming");
    home.write("config/lutris/games/op.yml", "game:\n  prefix: {home}/lutris-op\n");
    home.addPrefix("lutris-op");
    home.write("config/heroic/GamesConfig/sfcop.json",
               HeroicConfig("sfcop", "~/heroic-op", "wine"));
    home.write("config/heroic/gog_store/library.json",
               R"({"games": [{"app_name": "sfcop", "title": "Orion Pirates"}]})");
    home.addPrefix("heroic-op");
    home.addPrefix(".local/share/bottles/bottles/Ignored");

    wine_prefixes::PrefixSearch search = home.search();
    search.dataHome = home.at("data");
    search.configHome = home.at("config");
    EXPECT_EQ(wine_prefixes::FindGamePrefixes(search),
              (std::vector<FoundPrefix>{
                  {home.at("data/Steam/steamapps/compatdata/2000/pfx"), "Steam, app 2000",
                   "C:\\Games\\OP"},
                  {home.at("lutris-op"), "Lutris, op", "C:\\Games\\OP"},
                  {home.at("heroic-op"), "Heroic, sfcop", "C:\\Games\\OP", "Orion Pirates"},
                  {home.at("data/bottles/bottles/Gaming"), "Bottles, Gaming", "C:\\Games\\OP"}}));

    // The base directory rules ignore a relative path: the defaults hold.
    search.dataHome = "data";
    search.configHome = "config";
    EXPECT_EQ(wine_prefixes::FindGamePrefixes(search),
              (std::vector<FoundPrefix>{{home.at(".local/share/bottles/bottles/Ignored"),
                                         "Bottles, Ignored", "C:\\Games\\OP"}}));
}

TEST(DiscoveryTest, EachLutrisDatabaseIsOpenedOncePerSearch) {
    FakeHome home;
    for (const char* game : {"eaw", "op", "sfc"}) {
        home.write(std::string(".config/lutris/games/") + game + ".yml",
                   std::string("game:\n  prefix: ~/Games/") + game + "\n");
        home.addPrefix(std::string("Games/") + game);
    }
    LutrisDatabase(home, ".local/share/lutris/pga.db",
                   "('Empires at War', 'eaw', 'eaw'), ('Orion Pirates', 'op', 'op')");
    // The same database beside the games folder, by another name.
    home.link(".config/lutris/pga.db", home.path() / ".local/share/lutris/pga.db");

    const int opens = platform::test::LauncherDatabaseOpens();
    std::vector<std::string> titles;
    for (const FoundPrefix& found : wine_prefixes::FindGamePrefixes(home.search())) {
        titles.push_back(found.title);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Empires at War", "Orion Pirates", ""}));
    EXPECT_EQ(platform::test::LauncherDatabaseOpens() - opens, 1);
    wine_prefixes::FindGamePrefixes(home.search());
    EXPECT_EQ(platform::test::LauncherDatabaseOpens() - opens, 2) << "once again a search";
}

TEST(DiscoveryTest, NoLutrisDatabaseIsOpenedWithoutALutrisPrefixThatHoldsTheGame) {
    FakeHome home;
    home.write(".config/lutris/games/office.yml", "game:\n  prefix: ~/office\n");
    home.addPrefixWithoutGame("office");
    LutrisDatabase(home, ".local/share/lutris/pga.db", "('Office', 'office', 'office')");
    home.addPrefix(".wine");

    const int opens = platform::test::LauncherDatabaseOpens();
    EXPECT_EQ(wine_prefixes::FindGamePrefixes(home.search()).size(), 1u);
    EXPECT_EQ(platform::test::LauncherDatabaseOpens(), opens);
}

// Every file and folder below `root` with its kind, size, time of change and bytes.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        struct stat st {};
        ::lstat(entry.path().c_str(), &st);
        std::string state = std::to_string(st.st_mode) + " " + std::to_string(st.st_size) + " " +
                            std::to_string(st.st_mtim.tv_sec) + "." +
                            std::to_string(st.st_mtim.tv_nsec) + " " +
                            std::to_string(st.st_ctim.tv_nsec);
        if (S_ISREG(st.st_mode)) {
            state += " " + ReadBytes(entry.path());
        }
        files[entry.path().string()] = state;
    }
    return files;
}

TEST(DiscoveryTest, SearchingWritesNothingButItsCache) {
    FakeHome home;
    home.addPrefix(".wine");
    home.addPrefix(Proton(kSteam, "2000"), {.win64 = true});
    home.write(std::string(kSteam) + "/steamapps/libraryfolders.vdf",
               LibraryList({"{home}/games"}));
    home.addPrefix(Proton("games", "3000"));
    home.write(".config/lutris/games/op.yml", "game:\n  prefix: {home}/Games/op\n");
    home.addPrefix("Games/op");
    home.addPrefix(".local/share/bottles/bottles/Gaming");
    home.addPrefixWithoutGame(".PlayOnLinux/wineprefix/Other");
    // The launchers' files read for the prefixes they name and the titles they give.
    home.write(".config/heroic/GamesConfig/sfcop.json", HeroicConfig("sfcop", "~/h", "proton"));
    home.addPrefix("h/pfx");
    home.write(".config/heroic/gog_store/installed.json",
               R"({"installed": [{"appName": "sfcop", "title": "OP"}]})");
    home.addPrefix(".cxoffice/OP");
    home.write(".cxoffice/OP/cxbottle.conf", "[Bottle]\n\"Description\" = \"OP\"\n");
    home.addPrefix(".PlayOnLinux/wineprefix/OP");
    home.write(".PlayOnLinux/shortcuts/OP",
               "export WINEPREFIX=\"{home}/.PlayOnLinux/wineprefix/OP\"\n");
    home.write(".local/share/faugus-launcher/games.json", FaugusList({{"Faugus OP", "~/faugus"}}));
    home.addPrefix("faugus");

    // The launchers' files that name the prefixes: read, never written.
    LutrisDatabase(home, ".local/share/lutris/pga.db", "('Orion Pirates', 'op', 'op')");
    home.write(".local/share/bottles/bottles/Gaming/bottle.yml", "Name: Gaming\n");
    home.write(".local/share/bottles/bottles/Made elsewhere/placeholder.yml",
               "Path: {home}/elsewhere\n");
    home.addPrefix("elsewhere");
    home.write(".local/share/bottles/data.yml", "custom_bottles_path: {home}/bottles\n");
    home.addPrefix("bottles/Custom");

    const auto before = Snapshot(home.path());
    std::vector<std::string> titles;
    for (const FoundPrefix& found : wine_prefixes::FindGamePrefixes(home.search())) {
        titles.push_back(found.title);
    }
    // The launchers' files were read: Lutris's database, Heroic's list, a bottle's file,
    // CrossOver's, PlayOnLinux's and Faugus's list.
    EXPECT_EQ(titles, (std::vector<std::string>{"", "", "", "Orion Pirates", "OP", "Gaming", "", "",
                                                "OP", "OP", "Faugus OP"}));
    auto after = Snapshot(home.path());
    EXPECT_EQ(after.erase(home.at(".cache/quellmark/wine-prefixes.cache")), 1u);
    EXPECT_EQ(after.erase(home.at(".cache/quellmark")), 1u);
    EXPECT_EQ(after.erase(home.at(".cache")), 1u);
    EXPECT_EQ(after, before);
}

// The files opened in the watched folders (not the folders in them), by name, as inotify
// reports them.
class Opens {
public:
    Opens() : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~Opens() { ::close(m_fd); }
    Opens(const Opens&) = delete;
    Opens& operator=(const Opens&) = delete;

    bool watch(const std::string& folder) {
        return m_fd >= 0 && ::inotify_add_watch(m_fd, folder.c_str(), IN_OPEN) >= 0;
    }

    // How often each file was opened since the watches began.
    std::map<std::string, int> taken() {
        std::map<std::string, int> opened;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && (event->mask & IN_ISDIR) == 0) {
                    ++opened[event->name];
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return opened;
    }

private:
    int m_fd;
};

TEST(DiscoveryTest, NamesAreReadOnlyForPrefixesThatHoldTheGameAndShortcutsOnce) {
    FakeHome home;
    home.addPrefix(Proton(kSteam, "2000"));
    AddManifest(home, kSteam, "2000", "Starfleet Command: Orion Pirates");
    home.addPrefixWithoutGame(Proton(kSteam, "3000"));
    AddManifest(home, kSteam, "3000", "Without the game");
    AddShortcuts(home, kSteam, "12345678",
                 vdf::Shortcuts(vdf::Shortcut("0", kSmallAppidBytes, "Added") +
                                vdf::Shortcut("1", kAddedAppidBytes, "Added too")));
    home.addPrefix(Proton(kSteam, "12345"));
    home.addPrefix(Proton(kSteam, "3456106500"));

    Opens opens;
    ASSERT_TRUE(opens.watch(home.at(std::string(kSteam) + "/steamapps")));
    ASSERT_TRUE(opens.watch(home.at(std::string(kSteam) + "/userdata/12345678/config")));
    const std::vector<FoundPrefix> found = wine_prefixes::FindGamePrefixes(home.search());
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].title, "Starfleet Command: Orion Pirates");
    EXPECT_EQ(found[1].title, "Added");
    EXPECT_EQ(found[2].title, "Added too");
    EXPECT_EQ(opens.taken(),
              (std::map<std::string, int>{{"appmanifest_2000.acf", 1}, {"shortcuts.vdf", 1}}))
        << "not the manifest of the prefix without the game";
}

TEST(DiscoveryTest, TheRegisteredGameFolderIsReadAsTheProgramReadsIt) {
    FakeHome home;
    home.write("a/system.reg",
               SystemReg(false,
                         "[Software\\\\Taldren\\\\Starfleet Command Orion Pirates]\n"
                         "\"Directory\"=hex(2):43,00,3a,00,5c,00,4f,00,50,00,00,00,58,00\n"));
    EXPECT_EQ(
        wine_prefixes::RegisteredGameFolder(home.at("a/system.reg"), kOpGameKey, kOpGameValue),
        "C:\\OP")
        << "up to the first NUL";
    EXPECT_EQ(wine_prefixes::RegisteredGameFolder(home.at("missing/system.reg"), kOpGameKey,
                                                  kOpGameValue),
              std::nullopt);
    home.write("b/system.reg", "[Software\\\\Taldren\\\\Starfleet Command Orion Pirates]\n"
                               "\"Directory\"=\"C:\\\\OP\"\n");
    EXPECT_EQ(
        wine_prefixes::RegisteredGameFolder(home.at("b/system.reg"), kOpGameKey, kOpGameValue),
        std::nullopt)
        << "no registry without Wine's header";
}

} // namespace
} // namespace qmtest
