// What --list-prefixes prints: four columns a script splits at tabs, whatever the folders
// and names hold, and the same as a JSON array.
#include "app/cli/prefix_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmtest {
namespace {

using wine_prefixes::FoundPrefix;

TEST(PrefixListTest, EachPrefixIsOneLineOfFourColumnsTheRememberedMarked) {
    // The first entry gives no title, the second does. The Windows folder in both is expected in
    // neither line of the output.
    const std::vector<FoundPrefix> found = {
        {"/home/ann/.wine", "Wine, ~/.wine", "C:\\Games\\OP"},
        {"/home/ann/.local/share/Steam/steamapps/compatdata/3456789012/pfx",
         "Steam, app 3456789012", "C:\\Games\\OP", "Starfleet Command: Orion Pirates (GOG)"},
    };
    // Columns are folder, origin, title and mark. An empty column keeps its tab, so the first line
    // ends in two tabs and a script still counts four columns.
    EXPECT_EQ(cli::PrefixListText(found, "/home/ann/.local/share/Steam/steamapps/compatdata/"
                                         "3456789012/pfx"),
              "/home/ann/.wine\tWine, ~/.wine\t\t\n"
              "/home/ann/.local/share/Steam/steamapps/compatdata/3456789012/pfx\tSteam, app "
              "3456789012\tStarfleet Command: Orion Pirates (GOG)\tremembered\n");
    // A remembered folder that is not among those found marks none and adds no line.
    EXPECT_EQ(cli::PrefixListText(found, "/elsewhere"),
              "/home/ann/.wine\tWine, ~/.wine\t\t\n"
              "/home/ann/.local/share/Steam/steamapps/compatdata/3456789012/pfx\tSteam, app "
              "3456789012\tStarfleet Command: Orion Pirates (GOG)\t\n");
}

// A tab or line end in a folder or name would make another column or line.
TEST(PrefixListTest, TabsLineEndsAndBackslashesInAColumnAreEscaped) {
    const std::vector<FoundPrefix> found = {
        {"/home/ann/odd\tname\\x", "Bottles, odd\tname", "C:\\OP", "Line\nbreak\r"},
    };
    // The backslash itself is doubled, so a real one followed by "t" cannot be mistaken for an
    // escaped tab. The remembered folder is passed unescaped and still matches, so the comparison
    // has to be made on the raw path.
    EXPECT_EQ(cli::PrefixListText(found, "/home/ann/odd\tname\\x"),
              "/home/ann/odd\\tname\\\\x\tBottles, odd\\tname\tLine\\nbreak\\r\tremembered\n");
}

TEST(PrefixListTest, TheJsonArrayHoldsTheSameWithItsStringsEscaped) {
    const std::vector<FoundPrefix> found = {
        {"/home/ann/.wine", "Wine, ~/.wine", "C:\\OP"},
        {"/home/ann/\"q\"", "Lutris, q", "C:\\OP", "Tab\there"},
    };
    EXPECT_EQ(cli::PrefixListJson(found, "/home/ann/.wine"),
              "[\n"
              "  {\"path\": \"/home/ann/.wine\", \"origin\": \"Wine, ~/.wine\", \"title\": \"\", "
              "\"remembered\": true},\n"
              "  {\"path\": \"/home/ann/\\\"q\\\"\", \"origin\": \"Lutris, q\", \"title\": "
              "\"Tab\\u0009here\", \"remembered\": false}\n"
              "]\n");
    // Nothing found still gives a valid array, on one line.
    EXPECT_EQ(cli::PrefixListJson({}, ""), "[]\n");
}

} // namespace
} // namespace qmtest
