// When the game's scripts.ini in a found prefix last changed, and how that time is written.
// The tests set the file's time and the zone (TZ) themselves, so that what they expect is
// spelled out whatever zone the machine is in.
#include "wine_prefixes/scripts_changed.h"

#include "tests/support/fake_home.h"
#include "tests/support/scoped_environment.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace qmtest {
namespace {

namespace fs = std::filesystem;
using wine_prefixes::FoundPrefix;
using wine_prefixes::ScriptsIniChanged;

// 2026-12-30 12:35:07 UTC.
constexpr std::time_t kDecember = 1798634107;

constexpr const char* kScriptsIni = "drive_c/Games/OP/Assets/Scripts/scripts.ini";

TEST(ScriptsChangedTest, IsTheTimeOfTheScriptsIniBelowTheFolderEachPrefixRegisters) {
    FakeHome home;
    // Two copies installed to the same folder, changed an hour apart.
    home.addPrefix("a");
    ASSERT_TRUE(home.addScriptsIni("a", kDecember));
    home.addPrefix("b");
    ASSERT_TRUE(home.addScriptsIni("b", kDecember + 3600));
    // On drive D: of its own, its names in other cases, as a copy from Windows may have them.
    home.addPrefix("c", {.folder = "D:\\Games\\OP"});
    home.write("c/elsewhere/games/op/ASSETS/scripts/Scripts.INI", "[Mul_Vantora]\r\n");
    home.link("c/dosdevices/d:", "../elsewhere");
    ASSERT_TRUE(
        home.setModified("c/elsewhere/games/op/ASSETS/scripts/Scripts.INI", kDecember - 60));

    EXPECT_EQ(ScriptsIniChanged({home.at("a"), "Wine", "C:\\Games\\OP"}), kDecember);
    EXPECT_EQ(ScriptsIniChanged({home.at("b"), "Wine", "C:\\Games\\OP"}), kDecember + 3600);
    EXPECT_EQ(ScriptsIniChanged({home.at("c"), "Wine", "D:\\Games\\OP"}), kDecember - 60);
    EXPECT_EQ(ScriptsIniChanged({home.at("a"), "Wine", "C:\\Games\\OP\\"}), kDecember)
        << "a registered folder may end in a backslash";
}

TEST(ScriptsChangedTest, AGameFolderIsThePlayersOwnPath) {
    FakeHome home;
    home.write("GOG Games/OP/Assets/Scripts/scripts.ini", "[Mul_Vantora]\r\n");
    ASSERT_TRUE(home.setModified("GOG Games/OP/Assets/Scripts/scripts.ini", kDecember));
    const std::string folder = home.at("GOG Games/OP");
    EXPECT_EQ(ScriptsIniChanged({folder, "Game folder", folder, {}, true}), kDecember);
}

TEST(ScriptsChangedTest, AFileThatIsMissingOrCannotBeReadHasNoTime) {
    FakeHome home;
    home.addPrefix("missing");
    home.addPrefix("folder");
    fs::create_directories(home.at(std::string("folder/") + kScriptsIni));
    // A FIFO in its place: looked at, never opened, so that nothing waits for a writer.
    home.addPrefix("fifo");
    fs::create_directories(home.at("fifo/drive_c/Games/OP/Assets/Scripts"));
    ASSERT_EQ(::mkfifo(home.at(std::string("fifo/") + kScriptsIni).c_str(), 0600), 0);
    home.addPrefix("no-drive", {.folder = "E:\\Games\\OP"});
    for (const char* prefix : {"missing", "folder", "fifo", "nowhere"}) {
        EXPECT_EQ(ScriptsIniChanged({home.at(prefix), "Wine", "C:\\Games\\OP"}), std::nullopt)
            << prefix;
    }
    EXPECT_EQ(ScriptsIniChanged({home.at("no-drive"), "Wine", "E:\\Games\\OP"}), std::nullopt);

    home.addPrefix("locked");
    home.write(std::string("locked/") + kScriptsIni, "[Mul_Vantora]\r\n");
    ::chmod(home.at(std::string("locked/") + kScriptsIni).c_str(), 0);
    // Root reads it anyway.
    EXPECT_EQ(ScriptsIniChanged({home.at("locked"), "Wine", "C:\\Games\\OP"}).has_value(),
              ::geteuid() == 0);
}

// The same moment in several zones, each spelled out in POSIX's form so that no zone
// database is needed; one after the other, so that a zone kept from before would show.
TEST(ScriptsChangedTest, TheTimeIsWrittenInTheZoneSetNow) {
    const struct {
        const char* zone;
        std::time_t when;
        const char* shown;
        const char* iso;
    } cases[] = {
        {"<+0130>-1:30", kDecember, "2026-12-30 14:05", "2026-12-30T14:05:07+01:30"},
        {"UTC0", kDecember, "2026-12-30 12:35", "2026-12-30T12:35:07+00:00"},
        // 2027-01-01 03:59 UTC, in the year before five hours west.
        {"<-05>5", 1798775940, "2026-12-31 22:59", "2026-12-31T22:59:00-05:00"},
        // 2026-07-01 10:00 and 2026-01-15 08:00 UTC, in summer and in winter time.
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1782900000, "2026-07-01 12:00", "2026-07-01T12:00:00+02:00"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1768464000, "2026-01-15 09:00", "2026-01-15T09:00:00+01:00"},
    };
    for (const auto& c : cases) {
        const ScopedEnvironment zone({{"TZ", std::string(c.zone)}});
        EXPECT_EQ(wine_prefixes::LocalTimeText(c.when), c.shown) << c.zone;
        EXPECT_EQ(wine_prefixes::IsoLocalTimeText(c.when), c.iso) << c.zone;
    }
}

} // namespace
} // namespace qmtest
