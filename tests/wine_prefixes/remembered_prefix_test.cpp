#include "wine_prefixes/remembered_prefix.h"

#include "tests/platform/seam/test_seam.h"
#include "tests/support/fake_home.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace qmtest {
namespace {

using wine_prefixes::FoundPrefix;

TEST(RememberedPrefixTest, TheFileLiesInTheUsersConfigurationFolder) {
    FakeHome home;
    wine_prefixes::PrefixSearch search = home.search();
    EXPECT_EQ(wine_prefixes::RememberedPrefixFile(search),
              home.at(".config/quellmark/wine-prefixes.ini"));
    search.configHome = home.at("elsewhere");
    EXPECT_EQ(wine_prefixes::RememberedPrefixFile(search),
              home.at("elsewhere/quellmark/wine-prefixes.ini"));
}

TEST(RememberedPrefixTest, AChoiceIsKeptPerGameInAPrivateFolder) {
    FakeHome home;
    const std::string file = wine_prefixes::RememberedPrefixFile(home.search());
    EXPECT_EQ(wine_prefixes::RememberedPrefix(file, "Starfleet Command Orion Pirates"), "");

    const std::string op = home.at("Steam Library/steamapps/compatdata/2000/pfx");
    const std::string eaw = home.at(".wine");
    ASSERT_EQ(wine_prefixes::RememberPrefix(file, "Starfleet Command Orion Pirates", op), 0u);
    ASSERT_EQ(wine_prefixes::RememberPrefix(file, "Starfleet Command II", eaw), 0u);
    EXPECT_EQ(wine_prefixes::RememberedPrefix(file, "Starfleet Command Orion Pirates"), op);
    EXPECT_EQ(wine_prefixes::RememberedPrefix(file, "Starfleet Command II"), eaw);

    const std::string other = home.at("Games/op; the second");
    ASSERT_EQ(wine_prefixes::RememberPrefix(file, "Starfleet Command Orion Pirates", other), 0u);
    EXPECT_EQ(wine_prefixes::RememberedPrefix(file, "Starfleet Command Orion Pirates"), other);
    EXPECT_EQ(wine_prefixes::RememberedPrefix(file, "Starfleet Command II"), eaw);

    for (const char* folder : {".config", ".config/quellmark"}) {
        struct stat st {};
        ASSERT_EQ(::stat(home.at(folder).c_str(), &st), 0) << folder;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
    }
    EXPECT_EQ(ReadBytes(file), "[Starfleet Command Orion Pirates]\r\nPrefix=" + other +
                                   "\r\n[Starfleet Command II]\r\nPrefix=" + eaw + "\r\n");
}

// A choice of a game folder replaces a remembered prefix, and the other way round, each
// with one write of the file: it never holds both.
TEST(RememberedPrefixTest, AChoiceOfAPrefixOrAGameFolderIsOneWriteOfBothKeys) {
    FakeHome home;
    const std::string file = wine_prefixes::RememberedPrefixFile(home.search());
    const std::string game = "Starfleet Command Orion Pirates";
    const std::string prefix = home.at(".wine");
    const std::string folder = home.at("GOG Games/op");
    platform::test::ClearFaults();
    ASSERT_EQ(wine_prefixes::RememberChoice(file, game, {prefix, "Wine", "C:\\Games\\OP"}), 0u);
    EXPECT_EQ(platform::test::ProfileWriteCalls(), 1);
    EXPECT_EQ(ReadBytes(file), "[" + game + "]\r\nPrefix=" + prefix + "\r\nGameFolder=\r\n");

    FoundPrefix chosen{folder, "a folder chosen", folder};
    chosen.isGameFolder = true;
    ASSERT_EQ(wine_prefixes::RememberChoice(file, game, chosen), 0u);
    EXPECT_EQ(platform::test::ProfileWriteCalls(), 2);
    EXPECT_EQ(ReadBytes(file), "[" + game + "]\r\nPrefix=\r\nGameFolder=" + folder + "\r\n");

    // A write that fails leaves the file as it was: neither key changes.
    platform::test::FailProfileWrite(1, ERROR_DISK_FULL);
    EXPECT_EQ(wine_prefixes::RememberChoice(file, game, {prefix, "Wine", "C:\\Games\\OP"}),
              static_cast<DWORD>(ERROR_DISK_FULL));
    EXPECT_EQ(ReadBytes(file), "[" + game + "]\r\nPrefix=\r\nGameFolder=" + folder + "\r\n");
    platform::test::ClearFaults();
}

TEST(RememberedPrefixTest, AConfigurationFolderThatCannotBeMadeIsAnError) {
    FakeHome home;
    home.write(".config", "a file where the folder should be");
    const std::string file = wine_prefixes::RememberedPrefixFile(home.search());
    EXPECT_NE(
        wine_prefixes::RememberPrefix(file, "Starfleet Command Orion Pirates", home.at(".wine")),
        0u);
    EXPECT_EQ(ReadBytes(home.at(".config")), "a file where the folder should be");
}

// A choice another account could have written is not the player's: not offered, and not
// written through; one in a folder of the user's alone is.
TEST(RememberedPrefixTest, AChoiceOthersCouldHaveWrittenIsNeitherReadNorWrittenThrough) {
    constexpr const char* kGame = "Starfleet Command Orion Pirates";
    FakeHome home;
    const std::string file = wine_prefixes::RememberedPrefixFile(home.search());
    ASSERT_EQ(wine_prefixes::RememberPrefix(file, kGame, home.at(".wine")), 0u);
    ASSERT_EQ(wine_prefixes::RememberedPrefix(file, kGame), home.at(".wine"));

    ::chmod(file.c_str(), 0666);
    EXPECT_EQ(wine_prefixes::RememberedPrefix(file, kGame), "");
    EXPECT_EQ(wine_prefixes::RememberPrefix(file, kGame, home.at("forged")), 5u);
    EXPECT_EQ(ReadBytes(file),
              "[" + std::string(kGame) + "]\r\nPrefix=" + home.at(".wine") + "\r\n");

    ::chmod(file.c_str(), 0600);
    ::chmod(home.at(".config/quellmark").c_str(), 0777);
    EXPECT_EQ(wine_prefixes::RememberedPrefix(file, kGame), "");
    EXPECT_EQ(wine_prefixes::RememberPrefix(file, kGame, home.at("forged")), 5u);
    EXPECT_EQ(ReadBytes(file),
              "[" + std::string(kGame) + "]\r\nPrefix=" + home.at(".wine") + "\r\n");

    ::chmod(home.at(".config/quellmark").c_str(), 0700);
    EXPECT_EQ(wine_prefixes::RememberedPrefix(file, kGame), home.at(".wine"));
}

TEST(RememberedPrefixTest, TheRememberedPrefixIsOfferedFirst) {
    const std::vector<FoundPrefix> found = {
        {"/a", "Wine, ~/.wine", "C:\\OP"},
        {"/b", "Steam, app 1", "C:\\OP"},
        {"/c", "Bottles, c", "C:\\OP"},
    };
    struct Case {
        std::string remembered;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"/c", {"/c", "/a", "/b"}},    {"/b", {"/b", "/a", "/c"}}, {"/a", {"/a", "/b", "/c"}},
        {"/gone", {"/a", "/b", "/c"}}, {"", {"/a", "/b", "/c"}},
    };
    for (const Case& c : cases) {
        std::vector<FoundPrefix> offered = found;
        wine_prefixes::OfferFirst(offered, c.remembered);
        std::vector<std::string> order;
        for (const FoundPrefix& p : offered) {
            order.push_back(p.path);
        }
        EXPECT_EQ(order, c.order) << c.remembered;
    }
}

} // namespace
} // namespace qmtest
