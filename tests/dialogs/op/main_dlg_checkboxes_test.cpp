// Each race, hull and mod-support checkbox of the OP main dialog alone, both ways: a stored
// value with one bit shows exactly its box, and one box ticked alone is stored as exactly
// its bit.
#include "main_dlg_fixture.h"

namespace qmtest {
namespace {

const CheckboxBit kRaces[] = {
    {1001, 0},  {1002, 1},  {1003, 2},  {1005, 3},  {1006, 4},  {1004, 5},
    {1008, 6},  {1007, 7},  {1049, 8},  {1050, 9},  {1051, 10}, {1052, 11},
    {1053, 12}, {1054, 13}, {1055, 14}, {1056, 15}, {1009, 16}, {1010, 17},
};

// Each hull class's checkbox, and the odds field that follows it.
const CheckboxBit kHulls[] = {
    {1019, 3}, {1020, 4}, {1021, 5},  {1022, 6},  {1023, 7},
    {1024, 8}, {1025, 9}, {1026, 10}, {1027, 11}, {1028, 12},
};
const int kHullOddsFields[] = {1047, 1046, 1045, 1044, 1043, 1042, 1041, 1040, 1039, 1038};

const CheckboxBit kModSupport[] = {{1101, 1}, {1102, 2}, {1103, 3}, {1104, 4}};

TEST_F(MainDlgTest, EachStoredRaceBitShowsExactlyItsOwnCheckbox) {
    for (const std::string mode : {"0", "1"}) {
        for (const CheckboxBit& race : kRaces) {
            SCOPED_TRACE(testing::Message() << "bit " << race.bit << ", type " << mode);
            const std::string set = OnlyBit(race.bit);
            expectOnlyChecked({"type=" + mode, "rrace=" + set, "srace=" + set}, kRaces,
                              race.checkbox);
        }
    }
}

TEST_F(MainDlgTest, EachRaceCheckboxTickedAloneIsStoredAsExactlyItsBit) {
    for (const CheckboxBit& race : kRaces) {
        SCOPED_TRACE(race.checkbox);
        tickAndConfirm({"type=0", "rrace=0", "srace=0"}, race.checkbox);
        EXPECT_EQ(scripts("rrace"), OnlyBit(race.bit));
        EXPECT_EQ(scripts("srace"), "0");
    }
}

TEST_F(MainDlgTest, EachStoredHullBitShowsExactlyItsOwnCheckboxAndOddsField) {
    for (std::size_t i = 0; i < std::size(kHulls); ++i) {
        SCOPED_TRACE(kHulls[i].checkbox);
        const std::vector<std::string> lines = {"hull=" + OnlyBit(kHulls[i].bit)};
        expectOnlyChecked(lines, kHulls, kHulls[i].checkbox);
        runOn(lines, [&](CMainDlg& d) {
            for (int field : kHullOddsFields) {
                EXPECT_EQ(enabled(d, field), field == kHullOddsFields[i]) << field;
            }
            ui::InputTo(d).PressEsc();
        });
    }
}

TEST_F(MainDlgTest, EachHullCheckboxTickedAloneIsStoredAsExactlyItsBit) {
    for (const CheckboxBit& hull : kHulls) {
        SCOPED_TRACE(hull.checkbox);
        tickAndConfirm({"hull=0"}, hull.checkbox);
        EXPECT_EQ(scripts("hull"), OnlyBit(hull.bit));
    }
}

TEST_F(MainDlgTest, EachModSupportFlagShowsAndIsStoredAsItsOwnCheckbox) {
    for (const CheckboxBit& option : kModSupport) {
        SCOPED_TRACE(option.checkbox);
        expectOnlyChecked({"ModSupport=" + OnlyBit(option.bit)}, kModSupport, option.checkbox);
        tickAndConfirm({"ModSupport=0"}, option.checkbox);
        EXPECT_EQ(scripts("ModSupport"), OnlyBit(option.bit));
    }
}

TEST_F(MainDlgTest, TheSliderStepsFromTheShownMultiplierNotTheStoredOne) {
    writeScripts({"multiplier=1.2345678"});
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        EXPECT_EQ(text(d, 1000), "1.23457");
        ASSERT_TRUE(user.Scroll(1033, TB_LINEDOWN));
        EXPECT_EQ(text(d, 1000), "1.24457");
        EXPECT_EQ(d.m_difficulty, 1.23457f + 0.01f);
        EXPECT_NE(d.m_difficulty, 1.2345678f + 0.01f);
        user.PressEnter();
    });
    EXPECT_EQ(scripts("multiplier"), "1.24");
}

} // namespace
} // namespace qmtest
