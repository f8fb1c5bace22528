// The game folders launchers record for the games they installed, which the chooser offers
// for the player to confirm when no registry names them: only folders that hold the game's
// scripts.ini, each once, named as the launcher names the game.
#include "wine_prefixes/recorded_installs.h"

#include "test_database.h"
#include "tests/support/fake_home.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wine_prefixes {
// Sits in FoundPrefix's own namespace because GoogleTest finds PrintTo by argument-dependent
// lookup. With it, a failed vector comparison prints entries through this function instead of the
// default output.
void PrintTo(const FoundPrefix& p, std::ostream* os);
} // namespace wine_prefixes

namespace qmtest {
namespace {

using wine_prefixes::FoundPrefix;

// The game's files as a launcher copies them.
void InstallGame(FakeHome& home, const std::string& folder) {
    // This relative path is what makes a folder count as holding the game, so a folder written
    // without it must be left out of the results.
    home.write(folder + "/Assets/Scripts/scripts.ini", "[Mul_Vantora]\r\nmultiplier=1.5\r\n");
}

TEST(RecordedGameFoldersTest, AreTheInstalledGamesFoldersThatHoldTheGame) {
    FakeHome home;
    InstallGame(home, "Games/Heroic/Starfleet Command Orion Pirates");
    InstallGame(home, "Games/Epic/SFC");
    // No launcher record in this test names this folder. It is expected all the same, with the
    // folder's own name as its title because no record supplies one.
    InstallGame(home, "GOG Games/Starfleet Command II");
    home.write("GOG Games/Another Game/readme.txt", "not the game\n");
    // Recorded as appName 2 below, yet absent from the expected list: a record alone is not enough
    // without scripts.ini.
    home.write("Games/Heroic/Not Installed Yet/readme.txt", "no scripts.ini\n");
    // The first and third entries reach one folder by different spellings, "~" against "{home}"
    // plus a trailing slash, and must give a single result.
    home.write(".config/heroic/gog_store/installed.json",
               R"({"installed": [
                    {"appName": "1207658887", "install_path": "~/Games/Heroic/Starfleet Command Orion Pirates"},
                    {"appName": "2", "install_path": "{home}/Games/Heroic/Not Installed Yet"},
                    {"appName": "3", "install_path": "{home}/Games/Heroic/Starfleet Command Orion Pirates/"}]})");
    // The title is joined to the install record by id 1207658887. Its colon is missing from the
    // folder name, so the expected name can only come from here.
    home.write(
        ".config/heroic/gog_store/library.json",
        R"({"games": [{"app_name": "1207658887", "title": "Starfleet Command: Orion Pirates"}]})");
    // The json delimiter is needed because the title ends in )" and would close a plain raw string
    // early.
    home.write(
        ".var/app/com.heroicgameslauncher.hgl/config/heroic/legendaryConfig/legendary/"
        "installed.json",
        R"json({"Sfc": {"install_path": "{home}/Games/Epic/SFC", "title": "SFC (Epic)"}})json");

    // Vector equality also checks order: Heroic, then its Flatpak, then the GOG Games folder.
    const std::vector<FoundPrefix> expected = {
        {home.at("Games/Heroic/Starfleet Command Orion Pirates"), "Heroic, installed game",
         home.at("Games/Heroic/Starfleet Command Orion Pirates"),
         "Starfleet Command: Orion Pirates", true},
        {home.at("Games/Epic/SFC"), "Heroic (Flatpak), installed game", home.at("Games/Epic/SFC"),
         "SFC (Epic)", true},
        {home.at("GOG Games/Starfleet Command II"), "Minigalaxy, installed game",
         home.at("GOG Games/Starfleet Command II"), "Starfleet Command II", true},
    };
    EXPECT_EQ(wine_prefixes::RecordedGameFolders(home.search()), expected);
}

// Lutris keeps the folder it installed a game in in its database: the game's own folder when
// no registry names it.
TEST(RecordedGameFoldersTest, LutrisDatabaseGivesTheFoldersItInstalledGamesIn) {
    FakeHome home;
    InstallGame(home, "Games/starfleet-command-op/drive_c/GOG Games/Starfleet Command OP");
    {
        // The inner block ends the database object's lifetime before the search reads the file.
        TestDatabase db(home.path() / ".local/share/lutris/pga.db");
        db.run("CREATE TABLE games (id INTEGER PRIMARY KEY, name TEXT, slug TEXT, runner TEXT, "
               "directory TEXT, installed INTEGER, configpath TEXT);");
        // Only the first row qualifies: the second names a folder where no game was installed, and
        // the third has a NULL directory. Runner and installed stay NULL in all three, which must
        // not exclude the first.
        db.run("INSERT INTO games (name, slug, directory, configpath) VALUES "
               "('Starfleet Command: Orion Pirates', 'sfc-op', '" +
               home.at("Games/starfleet-command-op/drive_c/GOG Games/Starfleet Command OP") +
               "', 'sfc-op-1'), ('Other Game', 'other', '" + home.at("Games/other") +
               "', 'other-2'), ('No Folder', 'none', NULL, 'none-3');");
    }
    const std::vector<FoundPrefix> expected = {
        {home.at("Games/starfleet-command-op/drive_c/GOG Games/Starfleet Command OP"),
         "Lutris, installed game",
         home.at("Games/starfleet-command-op/drive_c/GOG Games/Starfleet Command OP"),
         "Starfleet Command: Orion Pirates", true},
    };
    EXPECT_EQ(wine_prefixes::RecordedGameFolders(home.search()), expected);
}

TEST(RecordedGameFoldersTest, NoneWithoutTheLaunchersRecords) {
    FakeHome home;
    InstallGame(home, "Games/Heroic/Starfleet Command Orion Pirates");
    // The JSON is cut off mid-array, so it must yield nothing rather than fail. The game on disk
    // under Games/Heroic is not found without a readable record.
    home.write(".config/heroic/gog_store/installed.json", "{\"installed\": [");
    EXPECT_TRUE(wine_prefixes::RecordedGameFolders(home.search()).empty());
}

} // namespace
} // namespace qmtest
