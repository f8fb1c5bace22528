// What Bottles' own files say of its bottles: a bottle's name, the folder a placeholder
// stands for, the folder for custom bottles; from the files as Bottles writes them and as
// a player may edit them.
#include "wine_prefixes/bottles_files.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

struct BottlesCase {
    const char* name;
    std::string yml;
    const char* bottleName;  // BottleName
    const char* placeholder; // PlaceholderBottlePath
    const char* customPath;  // CustomBottlesPath
};

class BottlesFile : public testing::TestWithParam<BottlesCase> {};

TEST_P(BottlesFile, SaysWhatItHolds) {
    EXPECT_EQ(wine_prefixes::BottleName(GetParam().yml), GetParam().bottleName);
    EXPECT_EQ(wine_prefixes::PlaceholderBottlePath(GetParam().yml), GetParam().placeholder);
    EXPECT_EQ(wine_prefixes::CustomBottlesPath(GetParam().yml), GetParam().customPath);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BottlesFile,
    testing::Values(
        BottlesCase{"BottleYml",
                    "Arch: win64\nCustom_Path: false\nEnvironment: Gaming\n"
                    "Name: Starfleet Command\nPath: Starfleet_Command\nRunner: soda-7.0-9\n"
                    "Versioning: false\n",
                    "Starfleet Command", "Starfleet_Command", ""},
        BottlesCase{"QuotedName", "Name: 'Orion Pirates: \"OP\"'\n", "Orion Pirates: \"OP\"", "",
                    ""},
        BottlesCase{"Placeholder", "Id: op\nPath: /mnt/games/bottles/OP\n", "",
                    "/mnt/games/bottles/OP", ""},
        BottlesCase{"DataYml",
                    "custom_bottles_path: /mnt/games/bottles\nsteam_apps: false\n"
                    "template: {}\n",
                    "", "", "/mnt/games/bottles"},
        BottlesCase{"FlowStyle", "{Name: OP, Path: \"/b/OP\", custom_bottles_path: '~/b'}", "OP",
                    "/b/OP", "~/b"},
        // Keys are YAML's: case counts.
        BottlesCase{"OtherCase", "name: OP\npath: /b/OP\nCustom_Bottles_Path: /b\n", "", "", ""},
        BottlesCase{"ANameOnTwoLines", "Name: \"Orion\\nPirates\"\nPath: /b/OP\n", "", "/b/OP", ""},
        BottlesCase{"NotText", "Name: [OP]\nPath: {a: b}\ncustom_bottles_path: ~\n", "", "", ""},
        BottlesCase{"Malformed", "Name: OP\nPath: [/b/OP\n", "", "", ""},
        BottlesCase{"ANul", "Name: OP\0\nPath: /b/OP\n"s, "", "", ""},
        BottlesCase{"Empty", "", "", "", ""}),
    qmtest::CaseName<BottlesCase>);

} // namespace
