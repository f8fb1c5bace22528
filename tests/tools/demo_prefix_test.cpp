// The demo prefix the run command lays out is one the program loads: laid out by the demo
// tool's own function into a temporary folder, found through WINEPREFIX as the run command
// points the program at it, and read by the real Load of the linked edition. Built once per
// edition.
#include QM_EDITION_HEADER
#include "settings/mission_settings.h"
#include "tests/support/program_facts.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_dir.h"
#include "tools/demo_prefix.h"
#include "wine_prefixes/prefix_discovery.h"

#include <gtest/gtest.h>

#include <string>

namespace qmtest {
namespace {

using edition::Field;

// The edition this test is built for.
const edition::Edition& kEditionTested = QM_EDITION();

// The edition this test is built for, as its installer registers the game.
const ProgramFacts& kFacts = QM_PROGRAM_FACTS;

// The demo's text for a field, as the tool writes it.
std::string DemoText(Field field) {
    for (const tools::DemoValue& value : tools::DemoValues()) {
        if (value.field == field) {
            return value.text;
        }
    }
    ADD_FAILURE() << "the demo has no value for field " << static_cast<int>(field);
    return {};
}

class DemoPrefixTest : public ::testing::TestWithParam<bool> {
protected:
    bool win64() const { return GetParam(); }

    TempDir dir;
    std::filesystem::path prefix = dir.path() / "demo-prefix";
};

TEST_P(DemoPrefixTest, TheProgramFindsTheGameAndLoadsTheDemoSettings) {
    std::string error;
    ASSERT_TRUE(
        tools::LayOutDemoPrefix(prefix, kEditionTested, tools::DemoValues(), win64(), error))
        << error;
    const ScopedEnvironment environment({{"WINEPREFIX", prefix.string()}});

    wine_prefixes::PrefixSearch search;
    search.home = dir.path().string();
    search.winePrefix = prefix.string();
    search.registryKey = kFacts.registryKey;
    search.registryValue = kFacts.registryValue;
    const auto found = wine_prefixes::FindGamePrefixes(search);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].gameFolder, "C:\\Games\\" + std::string(kFacts.gameName));

    CMissionSettings settings{QM_EDITION()};
    ASSERT_TRUE(settings.Load());
    EXPECT_EQ(settings.GetMultiplier(), std::stof(DemoText(Field::Multiplier)));
    EXPECT_EQ(std::to_string(settings.GetType()), DemoText(Field::Type));
    EXPECT_EQ(std::to_string(settings.GetRaces()), DemoText(Field::RaceSetMixed));
    EXPECT_EQ(std::to_string(settings.GetEra()), DemoText(Field::Era));
    EXPECT_EQ(std::to_string(settings.GetUIType()), DemoText(Field::UIType)) << "from sfc.ini";
    EXPECT_TRUE(settings.IsHullSet(3)) << "hull " << DemoText(Field::Hull);
}

TEST_P(DemoPrefixTest, LayingItOutAgainKeepsItLoadable) {
    std::string error;
    ASSERT_TRUE(
        tools::LayOutDemoPrefix(prefix, kEditionTested, tools::DemoValues(), win64(), error))
        << error;
    ASSERT_TRUE(
        tools::LayOutDemoPrefix(prefix, kEditionTested, tools::DemoValues(), win64(), error))
        << error;
    const ScopedEnvironment environment({{"WINEPREFIX", prefix.string()}});
    CMissionSettings settings{QM_EDITION()};
    EXPECT_TRUE(settings.Load());
    EXPECT_EQ(std::to_string(settings.GetEra()), DemoText(Field::Era));
}

TEST(DemoPrefixFilesTest, TheSettingsFilesHaveCrlfLineEndingsAndTheOtherMissionSections) {
    TempDir dir;
    std::string error;
    ASSERT_TRUE(
        tools::LayOutDemoPrefix(dir.path(), kEditionTested, tools::DemoValues(), false, error))
        << error;
    const std::filesystem::path game = dir.path() / "drive_c" / "Games" / kFacts.gameName;
    const std::string scripts = ReadBytes(game / "Assets" / "Scripts" / "scripts.ini");
    const std::string sfc = ReadBytes(game / "sfc.ini");
    for (const std::string* file : {&scripts, &sfc}) {
        ASSERT_FALSE(file->empty());
        std::size_t lines = 0;
        for (std::size_t at = file->find('\n'); at != std::string::npos;
             at = file->find('\n', at + 1)) {
            EXPECT_EQ(file->at(at - 1), '\r') << "line " << lines;
            ++lines;
        }
    }
    for (const char* section : {"[Mul_Patrol]\r\n", "[Mul_Vantora]\r\n", "[Mul_Convoy]\r\n"}) {
        EXPECT_NE(scripts.find(section), std::string::npos) << section;
    }
    EXPECT_NE(scripts.find("\r\n; Vantora:"), std::string::npos) << "its comments";
    EXPECT_TRUE(sfc.starts_with("[UI]\r\nUIType=")) << sfc;
}

INSTANTIATE_TEST_SUITE_P(EachLayout, DemoPrefixTest, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "Win64" : "Win32"; });

} // namespace
} // namespace qmtest
