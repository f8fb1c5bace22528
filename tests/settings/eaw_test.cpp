// What the EAW program does differently with the same files.
#include "settings_fixture.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace qmtest;

// A Mul_Vantora section as the OP program leaves it.
const std::string kWrittenByOp = "[Mul_Vantora]\r\n"
                                 "multiplier=1.70\r\n"
                                 "type=0\r\n"
                                 "rrace=255\r\n"
                                 "srace=-1\r\n"
                                 "race=0\r\n"
                                 "hull=-1\r\n"
                                 "hullpercentA=1093813840\r\n"
                                 "hullpercentB=339160380\r\n"
                                 "hullpercentC=657950\r\n"
                                 "era=4\r\n"
                                 "X1EraSettings=2\r\n"
                                 "ModSupport=-1\r\n"
                                 "EnhHull=-1\r\n"
                                 "EnhhullpercentA=84017666\r\n"
                                 "EnhhullpercentB=1011222279\r\n"
                                 "EnhhullpercentC=506606140\r\n"
                                 "EnhhullpercentD=422062125\r\n"
                                 "EnhhullpercentE=84545285\r\n"
                                 "EnhRoles=-33584129\r\n"
                                 "EnhProductionAvailability=2\r\n";

using EawEdition = GameTest;

TEST_F(EawEdition, AFileOfTheOpProgramKeepsItsLateYearsAndEnhancedLines) {
    WriteBytes(scriptsIni(), kWrittenByOp);
    CMissionSettings r{EditionUnderTest()};
    ASSERT_TRUE(r.Load());
    Snapshot expected = LoadedDefaults();
    expected.multiplier = 1.7f;
    expected.races[0] = 255;
    expected.era = 4; // kept as it is until the dialog stores Late
    expected.flags = {true, true, true, true};
    EXPECT_EQ(Take(r), expected); // late years and enhanced fields never read: still 0

    ASSERT_TRUE(r.Save());
    EXPECT_EQ(ReadBytes(scriptsIni()), kWrittenByOp);
}

TEST_F(EawEdition, ModSupportKeepsTheOpOnlyFlagsThroughRepeatedLoadsAndSaves) {
    for (int round = 0; round < 3; ++round) {
        CMissionSettings r{EditionUnderTest()};
        ASSERT_TRUE(r.Load());
        r.SetForceEraCreated(false);
        r.SetForceEraCreated(true);
        ASSERT_TRUE(r.Save());
        EXPECT_EQ(ValueOf(scriptsIni(), "Mul_Vantora", "ModSupport"), "-9");
    }
}

TEST_F(EawEdition, MixedSet768IsTheUnalignedPiratesAndTheMonster) {
    WriteBytes(scriptsIni(), "[Mul_Vantora]\r\ntype=1\r\nsrace=768\r\n");
    CMissionSettings r{EditionUnderTest()};
    ASSERT_TRUE(r.Load());
    // 768 is bits 8 and 9: the edition's Unaligned Pirates and its monster.
    for (int bit = 0; bit < 32; ++bit) {
        EXPECT_EQ(r.IsRaceSet(bit), bit == 8 || bit == 9) << bit;
    }
    const auto raceAt = [](int bit) -> std::optional<edition::Race> {
        for (const auto& race : EditionUnderTest().races) {
            if (race.bit == bit) {
                return race.race;
            }
        }
        return std::nullopt;
    };
    EXPECT_EQ(raceAt(8), edition::Race::UnalignedPirates);
    EXPECT_EQ(raceAt(9), edition::Race::Monster);
}

} // namespace
