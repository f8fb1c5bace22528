// The OP program's enhanced shiplist keys and its late years key.
#include "settings_fixture.h"

#include "platform/win32.h"
#include "tests/platform/seam/test_seam.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace qmtest;
using Keys = std::vector<std::pair<std::string, std::string>>;

// The keys SaveEnhanced writes, in order, for the defaults and for SampleRecord().
const std::vector<SavedKey> kEnhancedSaveOrder = {
    {IniFile::Scripts, "EnhHull", "-1", "536871424"},
    {IniFile::Scripts, "EnhhullpercentA", "84017666", "269157889"},
    {IniFile::Scripts, "EnhhullpercentB", "1011222279", "606018069"},
    {IniFile::Scripts, "EnhhullpercentC", "506606140", "942878249"},
    {IniFile::Scripts, "EnhhullpercentD", "422062125", "1279738429"},
    {IniFile::Scripts, "EnhhullpercentE", "84545285", "1616598609"},
    {IniFile::Scripts, "EnhRoles", "-33584129", "134217729"},
    {IniFile::Scripts, "EnhProductionAvailability", "0", "3"},
};

Snapshot WithEnhancedDefaults(Snapshot s) {
    s.enhHull = -1;
    s.enhRoles = -33584129;
    s.production = 0;
    s.enhOdds = {2, 2, 2, 5, 7, 7, 70, 60, 60, 50, 50, 30, 45, 40, 40, 25, 5, 15, 10, 5};
    return s;
}

class Enhanced : public GameTest {
protected:
    Enhanced() { platform::test::ClearFaults(); }
};

TEST_F(Enhanced, WithoutKeysLoadEnhancedGivesTheDefaultsAndTouchesNothingElse) {
    WriteBytes(scriptsIni(), "[Mul_Vantora]\r\nmultiplier=2.00\r\n");
    CMissionSettings r = SampleRecord();
    ASSERT_TRUE(r.LoadEnhanced());
    EXPECT_EQ(Take(r), WithEnhancedDefaults(Take(SampleRecord())));
}

TEST_F(Enhanced, LoadEnhancedConvertsEachKeysText) {
    struct Case {
        const char* name;
        std::string lines;
        std::function<void(Snapshot&)> expect;
    };
    const Case cases[] = {
        {"empty values are the defaults", "EnhHull=\r\nEnhRoles=\r\nEnhhullpercentA=\r\n",
         [](Snapshot&) {}},
        {"text without a number is 0", "EnhRoles=abc\r\nEnhhullpercentE=x\r\n",
         [](Snapshot& s) {
             s.enhRoles = 0;
             s.enhOdds[16] = s.enhOdds[17] = s.enhOdds[18] = s.enhOdds[19] = 0;
         }},
        {"production availability truncates", "EnhProductionAvailability=3.9\r\n",
         [](Snapshot& s) { s.production = 3; }},
        {"odds are unpacked four to a key", "EnhhullpercentB=-1\r\nEnhhullpercentD=1684234849\r\n",
         [](Snapshot& s) {
             s.enhOdds[4] = s.enhOdds[5] = s.enhOdds[6] = s.enhOdds[7] = -1;
             s.enhOdds[12] = 97;
             s.enhOdds[13] = 98;
             s.enhOdds[14] = 99;
             s.enhOdds[15] = 100;
         }},
        {"sets", "EnhHull=536871424\r\nEnhRoles=201329663\r\n",
         [](Snapshot& s) {
             s.enhHull = 536871424;
             s.enhRoles = 201329663;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(scriptsIni(), "[Mul_Vantora]\r\n" + c.lines);
        CMissionSettings r{EditionUnderTest()};
        ASSERT_TRUE(r.LoadEnhanced());
        Snapshot expected = WithEnhancedDefaults(Snapshot{});
        c.expect(expected);
        EXPECT_EQ(Take(r), expected);
    }
}

TEST_F(Enhanced, SaveEnhancedWritesItsEightKeysInOrderAndNothingElse) {
    CMissionSettings r{EditionUnderTest()};
    ASSERT_TRUE(r.LoadEnhanced());
    ASSERT_TRUE(r.SaveEnhanced());
    Keys expected;
    for (const SavedKey& key : kEnhancedSaveOrder) {
        expected.emplace_back(key.key, key.defaults);
    }
    EXPECT_EQ(SectionKeys(scriptsIni(), "Mul_Vantora"), expected);
    EXPECT_EQ(platform::test::ProfileWriteCalls(), 1) << "the eight keys in one write";
    EXPECT_FALSE(std::filesystem::exists(sfcIni()));
}

TEST_F(Enhanced, AFailedWriteEndsSaveEnhancedWithScriptsIniAsItWas) {
    expectEachFileWriteCanEndTheSave(kEnhancedSaveOrder, &CMissionSettings::SaveEnhanced);
}

TEST_F(Enhanced, WithoutTheGameRegisteredNothingIsReadOrWritten) {
    WinePrefix elsewhere;
    CMissionSettings r = SampleRecord();
    EXPECT_FALSE(r.LoadEnhanced());
    EXPECT_EQ(Take(r), Take(SampleRecord()));
    EXPECT_FALSE(r.SaveEnhanced());
    EXPECT_EQ(platform::test::ProfileWriteCalls(), 0);
}

TEST_F(Enhanced, SaveAndSaveEnhancedChangeOnlyTheirOwnValuesInAFileOfManySections) {
    WriteBytes(scriptsIni(), MissionScriptsFile({}));
    CMissionSettings r = SampleRecord();
    ASSERT_TRUE(r.Save());
    ASSERT_TRUE(r.SaveEnhanced());
    Keys values = SampleScriptsValues();
    for (const SavedKey& key : kEnhancedSaveOrder) {
        values.emplace_back(key.key, key.sample);
    }
    EXPECT_EQ(ReadBytes(scriptsIni()), MissionScriptsFile(values));
}

TEST_F(Enhanced, TheLateYearsKeyIsReadAndWritten) {
    WriteBytes(scriptsIni(), "[Mul_Vantora]\r\nX1EraSettings=3\r\n");
    CMissionSettings r{EditionUnderTest()};
    ASSERT_TRUE(r.Load());
    EXPECT_EQ(r.GetX1EraSettings(), 3);
    r.SetX1EraSettings(0);
    ASSERT_TRUE(r.Save());
    EXPECT_EQ(ValueOf(scriptsIni(), "Mul_Vantora", "X1EraSettings"), "0");
}

} // namespace
