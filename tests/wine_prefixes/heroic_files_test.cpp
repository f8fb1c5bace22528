// Heroic's game configurations and lists of games, read for a game's prefix and its title.
#include "wine_prefixes/heroic_files.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;
using wine_prefixes::HeroicList;
using wine_prefixes::HeroicTitleMap;

// One configuration file and the prefix expected from it for the game "sfcop". An empty prefix
// means that the file names none for that game.
struct ConfigCase {
    const char* name;
    // A std::string keeps the zero bytes of NotJson, which a C string would cut off at the first.
    std::string json;
    const char* prefix;
};

class HeroicPrefix : public testing::TestWithParam<ConfigCase> {};

TEST_P(HeroicPrefix, IsTheGamesWinePrefixAndProtonsPfxBelowIt) {
    // The game asked for is the same in each case, so a document whose top object has no "sfcop"
    // member must give an empty prefix even if it holds prefixes for others.
    EXPECT_EQ(wine_prefixes::HeroicGamePrefix(GetParam().json, "sfcop"), GetParam().prefix);
}

// The runner decides the ending: only a wineVersion object whose type is the string "proton" adds
// "/pfx"; a missing or mistyped runner leaves the prefix plain. Slashes are cut first, so
// "/home/ann/p//" becomes "/home/ann/p" and then "/home/ann/p/pfx", without a doubled slash. A
// prefix of slashes alone is reduced to nothing and must not come back as a root folder. A leading
// "~" is passed on unexpanded. The 100000 nested brackets are balanced, so it is their depth that
// the reader has to survive.
INSTANTIATE_TEST_SUITE_P(
    Files, HeroicPrefix,
    testing::Values(
        ConfigCase{"WithWine",
                   R"({"sfcop": {"winePrefix": "/home/ann/Games/Heroic/Prefixes/default/OP",
                       "wineVersion": {"bin": "/usr/bin/wine", "name": "Wine - Wine", "type":
                       "wine"}}, "version": "v0", "explicit": true})",
                   "/home/ann/Games/Heroic/Prefixes/default/OP"},
        ConfigCase{"WithProton",
                   R"({"sfcop": {"winePrefix": "/home/ann/p", "wineVersion": {"type": "proton",
                       "name": "Proton - Proton 9.0", "bin": "/x/proton"}}})",
                   "/home/ann/p/pfx"},
        ConfigCase{"TrailingSlashesGo",
                   R"({"sfcop": {"winePrefix": "/home/ann/p//", "wineVersion": {"type":
                       "proton"}}})",
                   "/home/ann/p/pfx"},
        ConfigCase{"HomeLeftToTheCaller", R"({"sfcop": {"winePrefix": "~/p"}})", "~/p"},
        ConfigCase{"NoRunnerIsWine", R"({"sfcop": {"winePrefix": "/p"}})", "/p"},
        ConfigCase{"RunnerTypeNotAString",
                   R"({"sfcop": {"winePrefix": "/p", "wineVersion": {"type": 1}}})", "/p"},
        ConfigCase{"RunnerNotAnObject",
                   R"({"sfcop": {"winePrefix": "/p", "wineVersion": "proton"}})", "/p"},
        ConfigCase{"OnlyTheGamesOwnObject",
                   R"({"other": {"winePrefix": "/other"}, "defaultSettings": {"winePrefix":
                       "/default"}})",
                   ""},
        ConfigCase{"PrefixNotAString", R"({"sfcop": {"winePrefix": ["/p"]}})", ""},
        ConfigCase{"EmptyPrefix", R"({"sfcop": {"winePrefix": ""}})", ""},
        ConfigCase{"TheRootIsNoPrefix", R"({"sfcop": {"winePrefix": "///"}})", ""},
        ConfigCase{"GameNotAnObject", R"({"sfcop": "/p"})", ""},
        ConfigCase{"TopNotAnObject", R"([{"sfcop": {"winePrefix": "/p"}}])", ""},
        ConfigCase{"Escapes", R"({"sfcop": {"winePrefix": "/home/ann/\"OP\" \u00e9"}})",
                   "/home/ann/\"OP\" \xc3\xa9"},
        ConfigCase{"CutShort", R"({"sfcop": {"winePrefix": "/p")", ""},
        ConfigCase{"TrailingGarbage", R"({"sfcop": {"winePrefix": "/p"}} x)", ""},
        ConfigCase{"InvalidUtf8", "{\"sfcop\": {\"winePrefix\": \"/p\xff\"}}", ""},
        ConfigCase{"NotJson", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s, ""},
        ConfigCase{"NestedBeyondReason", std::string(100000, '[') + std::string(100000, ']'), ""},
        ConfigCase{"Empty", "", ""}),
    qmtest::CaseName<ConfigCase>);

// Two games in one file show that the lookup goes by the name given and not by the first or only
// object.
TEST(HeroicPrefixTest, TheGameIsTheFilesOwnAppName) {
    const std::string json = R"({"a": {"winePrefix": "/pa"}, "b": {"winePrefix": "/pb"}})";
    EXPECT_EQ(wine_prefixes::HeroicGamePrefix(json, "a"), "/pa");
    EXPECT_EQ(wine_prefixes::HeroicGamePrefix(json, "b"), "/pb");
    // An unknown name gives an empty prefix and does not fall back to another game's.
    EXPECT_EQ(wine_prefixes::HeroicGamePrefix(json, "c"), "");
}

// One list of games, the layout it is read as, and the titles that must be collected from it.
struct ListCase {
    const char* name;
    std::string json;
    // The caller states the layout; it is not worked out from the text. Arrays takes games from
    // arrays such as "installed", "games" and "library", while ByAppName takes each member of the
    // top object as a game named by its key. The wrong shape finds no titles, as two of the cases
    // check.
    HeroicList shape;
    // Titles by app name. A game without a title fit to show has no entry at all, so a caller
    // looking it up finds it missing and not empty.
    HeroicTitleMap titles;
};

class HeroicTitlesOfAList : public testing::TestWithParam<ListCase> {};

TEST_P(HeroicTitlesOfAList, AreTheTitlesOfItsGames) {
    // The function adds to the map it is given, so each case starts from a new one and no title
    // can leak in from another case.
    HeroicTitleMap titles;
    wine_prefixes::AddHeroicTitles(GetParam().json, GetParam().shape, titles);
    EXPECT_EQ(titles, GetParam().titles);
}

// In the array layout the name may be spelled "appName" or "app_name", and both must work. A wrong
// type costs only the element or member that has it: WrongTypesAreSkipped passes over seven bad
// elements and two bad members and still finds "ok". Titles are trimmed before they are judged, so
// "  A  " is kept as "A" while three spaces come to nothing and the game is left out. A text cut
// short gives no titles, not even that of the complete game "a" before the cut.
INSTANTIATE_TEST_SUITE_P(
    Files, HeroicTitlesOfAList,
    testing::Values(
        ListCase{"GogInstalled",
                 R"({"installed": [{"platform": "windows", "executable": "", "install_path":
                     "/home/ann/Games/Heroic/OP", "install_size": "1 GiB", "is_dlc": false,
                     "version": "1.0", "appName": "1207658930", "installedWithDLCs": false,
                     "language": "en-US", "versionEtag": "", "buildId": "1",
                     "title": "Starfleet Command: Orion Pirates"},
                     {"appName": "1207658931", "install_path": "/x"}]})",
                 HeroicList::Arrays,
                 {{"1207658930", "Starfleet Command: Orion Pirates"}}},
        ListCase{"Libraries",
                 R"({"games": [{"app_name": "a", "title": "A"}, {"app_name": "b", "title":
                     "B"}], "library": [{"app_name": "c", "title": "C"}]})",
                 HeroicList::Arrays,
                 {{"a", "A"}, {"b", "B"}, {"c", "C"}}},
        ListCase{"TheFirstTitleOfAGameStays",
                 R"({"installed": [{"appName": "a", "title": "First"}], "games":
                     [{"app_name": "a", "title": "Second"}]})",
                 HeroicList::Arrays,
                 {{"a", "First"}}},
        ListCase{"LegendaryInstalled",
                 R"({"Sfcop": {"app_name": "Sfcop", "title": "Orion Pirates", "install_path":
                     "/home/ann/Games/Heroic/OP", "version": "1"}, "Other": {"title": 3},
                     "Third": "not a game"})",
                 HeroicList::ByAppName,
                 {{"Sfcop", "Orion Pirates"}}},
        ListCase{"ByAppNameIsNotArrays",
                 R"({"games": [{"app_name": "a", "title": "A"}]})",
                 HeroicList::ByAppName,
                 {}},
        ListCase{"ArraysAreNotByAppName", R"({"a": {"title": "A"}})", HeroicList::Arrays, {}},
        ListCase{"WrongTypesAreSkipped",
                 R"({"games": [7, "x", null, {"app_name": 5, "title": "Five"}, {"app_name":
                     "t", "title": ["T"]}, {"app_name": "", "title": "Nameless"}, {"app_name":
                     "ok", "title": "OK"}], "installed": {"appName": "x", "title": "X"},
                     "library": "none"})",
                 HeroicList::Arrays,
                 {{"ok", "OK"}}},
        ListCase{"TitlesAsTheChooserShowsThem",
                 R"({"games": [{"app_name": "a", "title": "  A  "}, {"app_name": "b", "title":
                     "Line\nbreak"}, {"app_name": "c", "title": "   "}, {"app_name": "d",
                     "title": "D\u0000"}, {"app_name": "e", "title": "\u00c9"}]})",
                 HeroicList::Arrays,
                 {{"a", "A"}, {"e", "\xc3\x89"}}},
        ListCase{"CutShort",
                 R"({"games": [{"app_name": "a", "title": "A"}, {"app_)",
                 HeroicList::Arrays,
                 {}},
        ListCase{"NotAnObject", R"([{"app_name": "a", "title": "A"}])", HeroicList::Arrays, {}},
        ListCase{"Empty", "", HeroicList::ByAppName, {}}),
    qmtest::CaseName<ListCase>);

// Starts with a filled map, as when several lists are read one after another into the same one:
// what an earlier list said wins, so the order of the calls decides which title a game gets.
TEST(HeroicTitlesTest, ATitleAlreadyKnownStays) {
    HeroicTitleMap titles{{"a", "Known"}};
    // The list offers a new title for the known game and one for an unknown game, to show that
    // keeping "a" does not stop the reader from adding "b".
    wine_prefixes::AddHeroicTitles(R"({"games": [{"app_name": "a", "title": "New"},
                                       {"app_name": "b", "title": "B"}]})",
                                   HeroicList::Arrays, titles);
    // The parentheses around the expected map keep the preprocessor from splitting the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ(titles, (HeroicTitleMap{{"a", "Known"}, {"b", "B"}}));
}

} // namespace

namespace {

// The games Heroic's lists of installed games say are installed, and where.
TEST(HeroicInstallsTest, AreTheGamesWithAnInstallFolderInTheListsOrder) {
    using wine_prefixes::HeroicInstall;
    using wine_prefixes::HeroicList;
    // Of the six entries two are kept. "x" has no install_path, "z" has an empty one, one entry
    // has an empty name and one a number for a name. Either spelling of the name will do, and "~"
    // is left in the path for the caller to expand. A vector is expected, so the list's own order
    // counts.
    EXPECT_EQ(wine_prefixes::HeroicInstalls(
                  R"({"installed": [{"appName": "1207658887", "install_path": "/g/OP"},
                                    {"appName": "x", "platform": "windows"},
                                    {"app_name": "y", "install_path": "~/Games/EAW"},
                                    {"appName": "", "install_path": "/nobody"},
                                    {"appName": "z", "install_path": ""},
                                    {"appName": 7, "install_path": "/number"}]})",
                  HeroicList::Arrays),
              (std::vector<HeroicInstall>{{"1207658887", "/g/OP"}, {"y", "~/Games/EAW"}}));
    // Here the name comes from the key: "Sfc" is an install although its object has no app_name.
    // "Other" has no folder and "Bad" is no object, and neither keeps the good entry from being
    // read.
    EXPECT_EQ(wine_prefixes::HeroicInstalls(
                  R"({"Sfc": {"install_path": "/e/SFC", "title": "SFC"}, "Other": {"title": "x"},
                      "Bad": "not an object"})",
                  HeroicList::ByAppName),
              (std::vector<HeroicInstall>{{"Sfc", "/e/SFC"}}));
    // An empty text, a top array, "installed" as an object, a cut text and plain words: each must
    // give an empty list and not an error.
    for (const char* text : {"", "[]", "{\"installed\": {}}", "{\"installed\": [", "garbage"}) {
        // Puts the text at hand into a failure's message; the check below is the same for each
        // round and could not tell which one failed.
        SCOPED_TRACE(text);
        EXPECT_TRUE(wine_prefixes::HeroicInstalls(text, HeroicList::Arrays).empty());
    }
}

} // namespace
