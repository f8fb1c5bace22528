#include "wine_prefixes/launcher_files.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

struct VdfCase {
    const char* name;
    std::string vdf;
    std::vector<std::string> folders;
};

// libraryfolders.vdf as Steam writes it today: numbered entries with their path and apps.
const std::string kCurrentVdf = "\"libraryfolders\"\n"
                                "{\n"
                                "\t\"0\"\n"
                                "\t{\n"
                                "\t\t\"path\"\t\t\"/home/ann/.local/share/Steam\"\n"
                                "\t\t\"label\"\t\t\"\"\n"
                                "\t\t\"contentid\"\t\t\"4417412325913216470\"\n"
                                "\t\t\"apps\"\n"
                                "\t\t{\n"
                                "\t\t\t\"228980\"\t\t\"384662563\"\n"
                                "\t\t}\n"
                                "\t}\n"
                                "\t\"1\"\n"
                                "\t{\n"
                                "\t\t\"path\"\t\t\"/mnt/games/SteamLibrary\"\n"
                                "\t\t\"apps\"\n"
                                "\t\t{\n"
                                "\t\t}\n"
                                "\t}\n"
                                "}\n";

// Entries inside entries, far deeper than Steam nests them, with a library at the bottom.
std::string DeeplyNested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += "\"1\" { ";
    }
    return text + "\"path\" \"/deep\"";
}

class SteamLibraryList : public testing::TestWithParam<VdfCase> {};

TEST_P(SteamLibraryList, GivesTheListedFoldersInOrder) {
    EXPECT_EQ(wine_prefixes::SteamLibraryFolders(GetParam().vdf), GetParam().folders);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SteamLibraryList,
    testing::Values(
        VdfCase{
            "Current", kCurrentVdf, {"/home/ann/.local/share/Steam", "/mnt/games/SteamLibrary"}},
        VdfCase{"AControlCharacterInAStringRejectsTheEntry",
                "\"libraryfolders\" { \"0\" { \"path\" \"/mnt/lib\0junk\" }"
                " \"1\" { \"path\" \"/mnt/lib\" }"
                " \"2\" { \"path\" \"/mnt/b\x01\" } \"3\" { \"path\" /mnt/d\0 }"
                " \"5\" { \"path\" \"/mnt/e\\\0\" }"
                " \"4\" { \"path\" \"/mnt/c\" } }"s,
                {"/mnt/lib", "/mnt/c"}},
        VdfCase{"OlderForm",
                "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\n"
                "\t\"ContentStatsID\"\t\t\"-123\"\n\t\"1\"\t\t\"/mnt/games/SteamLibrary\"\n}\n",
                {"/mnt/games/SteamLibrary"}},
        VdfCase{"CrlfAndCaseOfKeys",
                "\"LibraryFolders\"\r\n{\r\n\"2\"\r\n{\r\n\"Path\" \"/data/Steam\"\r\n}\r\n}\r\n",
                {"/data/Steam"}},
        VdfCase{"Escapes",
                R"("libraryfolders" { "0" { "path" "D:\\Steam \"Games\"" } })",
                {R"(D:\Steam "Games")"}},
        VdfCase{"CommentsAndConditions",
                "// written by Steam\n\"libraryfolders\"\n{\n\t\"0\" [$LINUX]\n\t{\n"
                "\t\t\"path\" \"/a\" // the first\n\t}\n}\n",
                {"/a"}},
        VdfCase{"BareWords", "libraryfolders { 0 { path /bare/folder } }", {"/bare/folder"}},
        VdfCase{"PathKeysElsewhereDoNotCount",
                R"("libraryfolders" { "0" { "apps" { "path" "/no" } "path" "/yes" }
                    "path" "/no" "x" { "path" "/no" } })",
                {"/yes"}},
        VdfCase{"EmptyPathDoesNotCount", R"("libraryfolders" { "0" { "path" "" } })", {}},
        VdfCase{"CutOffInAString",
                "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/first\"\n\t}\n"
                "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"/sec",
                {"/first"}},
        VdfCase{"BrokenAfterTheFirstEntry",
                "\"libraryfolders\" { \"0\" { \"path\" \"/first\" } } } \"1\" { \"path\" \"/x\" }",
                {"/first"}},
        VdfCase{"OpenWithoutKey", "{ \"0\" { \"path\" \"/x\" } }", {}},
        VdfCase{"UnclosedCondition", "\"libraryfolders\" [$WIN32", {}}, VdfCase{"Empty", "", {}},
        VdfCase{"NotSteamsFormat", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", {}},
        VdfCase{"NestedBeyondAnyOfSteams", DeeplyNested(100000), {}}),
    qmtest::CaseName<VdfCase>);

struct AcfCase {
    const char* name;
    std::string acf;
    const char* appName;
};

// appmanifest_<appid>.acf as Steam writes it for an installed game.
const std::string kManifest = "\"AppState\"\n"
                              "{\n"
                              "\t\"appid\"\t\t\"3456789012\"\n"
                              "\t\"Universe\"\t\t\"1\"\n"
                              "\t\"name\"\t\t\"Starfleet Command: Orion Pirates\"\n"
                              "\t\"StateFlags\"\t\t\"4\"\n"
                              "\t\"installdir\"\t\t\"Starfleet Command Orion Pirates\"\n"
                              "\t\"UserConfig\"\n"
                              "\t{\n"
                              "\t\t\"language\"\t\t\"english\"\n"
                              "\t}\n"
                              "}\n";

class SteamAppManifest : public testing::TestWithParam<AcfCase> {};

TEST_P(SteamAppManifest, GivesTheGamesName) {
    EXPECT_EQ(wine_prefixes::SteamAppName(GetParam().acf), GetParam().appName);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SteamAppManifest,
    testing::Values(
        AcfCase{"AsSteamWritesIt", kManifest, "Starfleet Command: Orion Pirates"},
        AcfCase{"OnlyTheTopObjectsName",
                R"("AppState" { "UserConfig" { "name" "Inner" } "name" "Top" })", "Top"},
        AcfCase{"KeysWithoutRegardToCase", R"("appstate" { "Name" "Lower" })", "Lower"},
        AcfCase{"Escapes", R"("AppState" { "name" "Orion \"Pirates\"" })", "Orion \"Pirates\""},
        AcfCase{"AControlCharacterInTheNameGivesNone", "\"AppState\" { \"name\" \"Two\nlines\" }",
                ""},
        AcfCase{"AnEscapedNewlineInTheNameGivesNone", R"("AppState" { "name" "Orion\nPirates" })",
                ""},
        AcfCase{"AnEscapedTabInTheNameGivesNone", R"("AppState" { "name" "Orion\tPirates" })", ""},
        AcfCase{"SpacesAroundTheNameAreNotShown", R"("AppState" { "name" "  Orion  " })", "Orion"},
        AcfCase{"ANulInTheNameGivesNone", "\"AppState\" { \"name\" \"Orion\0junk\" }"s, ""},
        AcfCase{"NoNameInAnotherTopObject", R"("AppInfo" { "name" "Other" })", ""},
        AcfCase{"NoNameOutsideAnObject", R"("name" "Loose")", ""},
        AcfCase{"CutOffBeforeTheName", "\"AppState\"\n{\n\t\"appid\"\t\t\"34", ""},
        AcfCase{"CutOffAfterTheName", "\"AppState\"\n{\n\t\"name\"\t\t\"Kept\"\n\t\"Stat", "Kept"},
        AcfCase{"Empty", "", ""}),
    qmtest::CaseName<AcfCase>);

// A Lutris configuration of exactly `size` bytes, a comment filling it out.
std::string PaddedYml(std::size_t size) {
    std::string text = "game:\n  prefix: /home/a/op\n# ";
    text.append(size - text.size() - 1, 'x');
    return text + "\n";
}

struct YmlCase {
    const char* name;
    std::string yml;
    const char* prefix;
};

class LutrisPrefix : public testing::TestWithParam<YmlCase> {};

TEST_P(LutrisPrefix, IsTheGameSectionsPrefix) {
    EXPECT_EQ(wine_prefixes::LutrisGamePrefix(GetParam().yml), GetParam().prefix);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LutrisPrefix,
    testing::Values(
        YmlCase{"AsLutrisWritesIt",
                "game:\n  arch: win64\n  exe: /home/ann/Games/op/drive_c/Games/OP/OP.exe\n"
                "  prefix: /home/ann/Games/op\nsystem: {}\nwine:\n  version: lutris-7.2\n",
                "/home/ann/Games/op"},
        YmlCase{"SingleQuoted", "game:\n  prefix: '/home/ann/It''s here'\n", "/home/ann/It's here"},
        YmlCase{"DoubleQuoted", "game:\n    prefix: \"/home/ann/a \\\"b\\\"\"\n",
                "/home/ann/a \"b\""},
        YmlCase{"CommentAndCrlf", "game:\r\n  prefix: ~/Games/op # set up by hand\r\n",
                "~/Games/op"},
        YmlCase{"OnlyInTheGameSection", "wine:\n  prefix: /wrong\ngame:\n  exe: x\n", ""},
        YmlCase{"AfterTheGameSection", "game:\n  exe: x\nsystem:\n  prefix: /wrong\n", ""},
        YmlCase{"NoPrefix", "game:\n  exe: /x\n", ""},
        // yaml-cpp ends a quoted scalar that the text cuts off where the text ends.
        YmlCase{"UnclosedQuote", "game:\n  prefix: '/never closed\n", "/never closed "},
        YmlCase{"FlowStyle", "game: {prefix: \"/home/a/Games/op\", exe: x}\n", "/home/a/Games/op"},
        YmlCase{"FlowStyleAtTheTop", "{system: {}, game: {exe: x, prefix: /home/a/op}}",
                "/home/a/op"},
        YmlCase{"QuotedHome", "game:\n  prefix: '~/Games/op'\n", "~/Games/op"},
        YmlCase{"QuotedKeys", "\"game\":\n  'prefix': /home/a/op\n", "/home/a/op"},
        YmlCase{"Escapes", "game:\n  prefix: \"/home/a/caf\\u00e9\\x21\"\n",
                "/home/a/caf\xc3\xa9!"},
        YmlCase{"AnAlias", "paths:\n  op: &op /home/a/op\ngame:\n  prefix: *op\n", "/home/a/op"},
        YmlCase{"ByteOrderMark", "\xef\xbb\xbfgame:\n  prefix: /home/a/op\n", "/home/a/op"},
        YmlCase{"NullPrefix", "game:\n  prefix: ~\n", ""},
        YmlCase{"EmptyPrefix", "game:\n  prefix:\n  exe: x\n", ""},
        YmlCase{"APrefixThatIsAList", "game:\n  prefix: [/a, /b]\n", ""},
        YmlCase{"AGameThatIsText", "game: /home/a/op\nprefix: /home/a/op\n", ""},
        YmlCase{"AList", "- game:\n    prefix: /home/a/op\n", ""},
        YmlCase{"EscapedNul", "game:\n  prefix: \"/home/a/op\\0/x\"\n", ""},
        YmlCase{"ANulInTheText", "game:\n  prefix: /home/a/op\n# \0\n"s, ""},
        // Malformed: yaml-cpp throws, and the file names no prefix.
        YmlCase{"UnclosedFlow", "game: {prefix: /home/a/op\n", ""},
        YmlCase{"BrokenFlow", "game: {prefix: /home/a/op, exe: [x}\n", ""},
        YmlCase{"AnUndefinedAlias", "game:\n  prefix: *nowhere\n", ""},
        YmlCase{"BadIndentation", "game:\n  prefix: /home/a/op\n bad: x\n", ""},
        YmlCase{"ATabForIndentation", "game:\n\tprefix: /home/a/op\n", ""},
        YmlCase{"NestedBeyondTheDepthGuard",
                "game: {prefix: /home/a/op, x: " + std::string(100000, '[') + "}\n", ""},
        // 256 KiB, far beyond any launcher's file, is read; a larger file is not.
        YmlCase{"AtTheBound", PaddedYml(262144), "/home/a/op"},
        YmlCase{"BeyondTheBound", PaddedYml(262145), ""},
        YmlCase{"NotYaml", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s, ""}, YmlCase{"Empty", "", ""}),
    qmtest::CaseName<YmlCase>);

struct TitleCase {
    const char* name;
    std::string given;
    const char* shown;
};

class LauncherTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(LauncherTitle, IsShownOnOneLineWithoutItsSpaces) {
    EXPECT_EQ(wine_prefixes::TitleAsShown(GetParam().given), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Names, LauncherTitle,
    testing::Values(TitleCase{"AsItIs", "Starfleet Command: Orion Pirates",
                              "Starfleet Command: Orion Pirates"},
                    TitleCase{"SpacesAroundGo", " \t Orion  Pirates \t", "Orion  Pirates"},
                    TitleCase{"NonAscii", "\xc3\x89toile", "\xc3\x89toile"},
                    TitleCase{"LineBreak", "Orion\nPirates", ""},
                    TitleCase{"CarriageReturnAtTheEnd", "Orion Pirates\r", ""},
                    TitleCase{"Nul", "Orion\0Pirates"s, ""}, TitleCase{"Delete", "Orion\x7f", ""},
                    TitleCase{"OnlySpaces", "  \t ", ""}, TitleCase{"Empty", "", ""}),
    qmtest::CaseName<TitleCase>);

TEST(LauncherTitleTest, IsANameFitForOneLineOfTheChooser) {
    const struct {
        std::string name;
        bool shown;
    } cases[] = {
        {"Starfleet Command: Orion Pirates", true},
        {"Caf\xc3\xa9 \"OP\" #2", true},
        {std::string(256, 'x'), true},
        {std::string(257, 'x'), false},
        {"", false},
        {"Two\nlines", false},
        {"A\ttab", false},
        {"A\0NUL"s, false},
        {"Delete\x7f", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wine_prefixes::ShownAsTitle(c.name), c.shown) << c.name;
    }
}

} // namespace
