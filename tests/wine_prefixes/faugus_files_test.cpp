// Faugus's list of its games, read for the prefix each game runs in and its title.
#include "wine_prefixes/faugus_files.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace wine_prefixes {
// Declared in the namespace of FaugusGame because gtest finds PrintTo by argument-dependent
// lookup. In the unnamed namespace below it would not be found, and a failure would not show the
// prefix and title in this form.
void PrintTo(const FaugusGame& game, std::ostream* os) {
    *os << "{" << game.prefix << " | " << game.title << "}";
}
} // namespace wine_prefixes

namespace {

using namespace std::string_literals;
using wine_prefixes::FaugusGame;

struct ListCase {
    const char* name;
    // Holds its own length, so the zero bytes in NotJson reach the parser instead of ending the
    // text.
    std::string json;
    // The games in the order of the list, each with its prefix first and its title second. Empty
    // both for a list without usable games and for a text that does not parse.
    std::vector<FaugusGame> games;
};

class FaugusList : public testing::TestWithParam<ListCase> {};

TEST_P(FaugusList, GivesEachGamesPrefixWithItsTitle) {
    // Comparing the vectors checks number, order and both members of each game, so a game wrongly
    // kept fails as surely as one lost.
    EXPECT_EQ(wine_prefixes::FaugusGames(GetParam().json), GetParam().games);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FaugusList,
    testing::Values(
        // As Faugus writes it: an array of objects, four spaces of indent, more members.
        ListCase{"AsFaugusWritesIt",
                 R"([
    {
        "gameid": "starfleet-command",
        "title": "Starfleet Command: Orion Pirates",
        "path": "/home/ann/Faugus/starfleet-command/drive_c/Games/OP/OP.exe",
        "prefix": "/home/ann/Faugus/starfleet-command",
        "launch_arguments": "",
        "game_arguments": "",
        "mangohud": "",
        "gamemode": "gamemoderun",
        "runner": "GE-Proton"
    },
    {
        "title": "Empires at War",
        "path": "/mnt/games/EAW/EAW.exe",
        "prefix": "/mnt/prefixes/eaw"
    }
])",
                 {{"/home/ann/Faugus/starfleet-command", "Starfleet Command: Orion Pirates"},
                  {"/mnt/prefixes/eaw", "Empires at War"}}},
        ListCase{"HomeLeftToTheCallerAndTrailingSlashesGo",
                 R"([{"title": "OP", "prefix": "~/Faugus/op/"},
                     {"title": "EAW", "prefix": "/p//"}])",
                 {{"~/Faugus/op", "OP"}, {"/p", "EAW"}}},
        ListCase{"ATitleThatIsNoneToShowIsEmpty",
                 R"([{"title": "  Orion Pirates\t", "prefix": "/a"},
                     {"title": "Two\nlines", "prefix": "/b"},
                     {"title": 7, "prefix": "/c"},
                     {"prefix": "/d"},
                     {"title": "", "prefix": "/e"}])",
                 {{"/a", "Orion Pirates"}, {"/b", ""}, {"/c", ""}, {"/d", ""}, {"/e", ""}}},
        // A game that runs natively, or through Steam, has no prefix.
        ListCase{"GamesWithoutAPrefixAreLeftOut",
                 R"([{"title": "Native", "prefix": ""},
                     {"title": "No member", "path": "/x"},
                     {"title": "Not a string", "prefix": ["/p"]},
                     {"title": "The root", "prefix": "///"},
                     "a string",
                     {"title": "Kept", "prefix": "/kept"}])",
                 {{"/kept", "Kept"}}},
        ListCase{"APrefixWithAControlCharacterIsNone",
                 R"([{"title": "Break", "prefix": "/home/ann/a\nb"},
                     {"title": "Nul", "prefix": "/home/ann/system.reg\u0000/x"},
                     {"title": "Tab", "prefix": "/home/ann/a\tb"},
                     {"title": "Delete", "prefix": "/home/ann/a\u007fb"},
                     {"title": "Fine", "prefix": "/home/ann/a b"}])",
                 {{"/home/ann/a b", "Fine"}}},
        ListCase{"Escapes",
                 R"([{"title": "\u00c9t\u00e9", "prefix": "/home/ann/\"OP\""}])",
                 {{"/home/ann/\"OP\"", "\xc3\x89t\xc3\xa9"}}},
        ListCase{"TopNotAnArray", R"({"games": [{"title": "OP", "prefix": "/p"}]})", {}},
        ListCase{"CutShort", R"([{"title": "OP", "prefix": "/p"}, {"title": "E)", {}},
        ListCase{"TrailingGarbage", R"([{"title": "OP", "prefix": "/p"}] x)", {}},
        ListCase{"InvalidUtf8", "[{\"title\": \"OP\", \"prefix\": \"/p\xff\"}]", {}},
        ListCase{"NotJson", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s, {}},
        ListCase{"NestedBeyondReason", std::string(100000, '[') + std::string(100000, ']'), {}},
        ListCase{"Empty", "", {}}),
    qmtest::CaseName<ListCase>);

} // namespace
