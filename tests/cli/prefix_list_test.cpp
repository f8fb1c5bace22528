// What --list-prefixes prints: five columns a script splits at tabs, whatever the folders
// and names hold, and the same as a JSON array.
#include "cli/prefix_list.h"

#include "tests/support/fake_home.h"
#include "tests/support/scoped_environment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmtest {
namespace {

using wine_prefixes::FoundPrefix;

TEST(PrefixListTest, EachPrefixIsOneLineOfFiveColumnsTheRememberedMarked) {
    const std::vector<FoundPrefix> found = {
        {"/home/ann/.wine", "Wine, ~/.wine", "C:\\Games\\OP"},
        {"/home/ann/.local/share/Steam/steamapps/compatdata/3456789012/pfx",
         "Steam, app 3456789012", "C:\\Games\\OP", "Starfleet Command: Orion Pirates (GOG)"},
    };
    EXPECT_EQ(cli::PrefixListText(found, "/home/ann/.local/share/Steam/steamapps/compatdata/"
                                         "3456789012/pfx"),
              "/home/ann/.wine\tWine, ~/.wine\t\t\t\n"
              "/home/ann/.local/share/Steam/steamapps/compatdata/3456789012/pfx\tSteam, app "
              "3456789012\tStarfleet Command: Orion Pirates (GOG)\tremembered\t\n");
    EXPECT_EQ(cli::PrefixListText(found, "/elsewhere"),
              "/home/ann/.wine\tWine, ~/.wine\t\t\t\n"
              "/home/ann/.local/share/Steam/steamapps/compatdata/3456789012/pfx\tSteam, app "
              "3456789012\tStarfleet Command: Orion Pirates (GOG)\t\t\n");
}

// A tab or line end in a folder or name would make another column or line.
TEST(PrefixListTest, TabsLineEndsAndBackslashesInAColumnAreEscaped) {
    const std::vector<FoundPrefix> found = {
        {"/home/ann/odd\tname\\x", "Bottles, odd\tname", "C:\\OP", "Line\nbreak\r"},
    };
    EXPECT_EQ(cli::PrefixListText(found, "/home/ann/odd\tname\\x"),
              "/home/ann/odd\\tname\\\\x\tBottles, odd\\tname\tLine\\nbreak\\r\tremembered\t\n");
}

TEST(PrefixListTest, TheJsonArrayHoldsTheSameWithItsStringsEscaped) {
    const std::vector<FoundPrefix> found = {
        {"/home/ann/.wine", "Wine, ~/.wine", "C:\\OP"},
        {"/home/ann/\"q\"", "Lutris, q", "C:\\OP", "Tab\there"},
    };
    EXPECT_EQ(cli::PrefixListJson(found, "/home/ann/.wine"),
              "[\n"
              "  {\"path\": \"/home/ann/.wine\", \"origin\": \"Wine, ~/.wine\", \"title\": \"\", "
              "\"remembered\": true, \"scriptsChanged\": null},\n"
              "  {\"path\": \"/home/ann/\\\"q\\\"\", \"origin\": \"Lutris, q\", \"title\": "
              "\"Tab\\u0009here\", \"remembered\": false, \"scriptsChanged\": null}\n"
              "]\n");
    EXPECT_EQ(cli::PrefixListJson({}, ""), "[]\n");
}

// Copies installed to the same folder in several prefixes differ by when their scripts.ini
// last changed: the fifth column in local time (here an hour and a half east of UTC, spelled
// out so that no zone database is needed), JSON's "scriptsChanged" in ISO 8601; nothing
// where the file is missing.
TEST(PrefixListTest, EachPrefixSaysWhenItsScriptsIniLastChanged) {
    const ScopedEnvironment zone({{"TZ", std::string("<+0130>-1:30")}});
    FakeHome home;
    // 2026-12-30 12:35:07 and 2027-01-01 03:59:00 UTC.
    home.addPrefix("a");
    ASSERT_TRUE(home.addScriptsIni("a", 1798634107));
    home.addPrefix("b");
    ASSERT_TRUE(home.addScriptsIni("b", 1798775940));
    home.addPrefix("none");
    const std::vector<FoundPrefix> found = {
        {home.at("a"), "Wine, a", "C:\\Games\\OP"},
        {home.at("b"), "Faugus, b", "C:\\Games\\OP", "Orion Pirates"},
        {home.at("none"), "Wine, none", "C:\\Games\\OP"},
    };
    EXPECT_EQ(cli::PrefixListText(found, home.at("b")),
              home.at("a") + "\tWine, a\t\t\t2026-12-30 14:05\n" + home.at("b") +
                  "\tFaugus, b\tOrion Pirates\tremembered\t2027-01-01 05:29\n" + home.at("none") +
                  "\tWine, none\t\t\t\n");
    EXPECT_EQ(cli::PrefixListJson(found, home.at("b")),
              "[\n  {\"path\": \"" + home.at("a") +
                  "\", \"origin\": \"Wine, a\", \"title\": \"\", \"remembered\": false, "
                  "\"scriptsChanged\": \"2026-12-30T14:05:07+01:30\"},\n  {\"path\": \"" +
                  home.at("b") +
                  "\", \"origin\": \"Faugus, b\", \"title\": \"Orion Pirates\", \"remembered\": "
                  "true, \"scriptsChanged\": \"2027-01-01T05:29:00+01:30\"},\n  {\"path\": \"" +
                  home.at("none") +
                  "\", \"origin\": \"Wine, none\", \"title\": \"\", \"remembered\": false, "
                  "\"scriptsChanged\": null}\n]\n");
}

} // namespace
} // namespace qmtest
