// Each hull and mod-support checkbox of the OP main dialog alone, both ways: a stored value
// with one bit shows exactly its box, and one box ticked alone is stored as exactly its bit.
// The race checkboxes, alike in both editions, are tested in ../shared.
#include "main_dlg_fixture.h"

namespace qmtest {
namespace {

using namespace res::op;

// The odds field of each hull class, in the order of kMainHullBits.
const int kHullOddsFields[] = {IDC_FRIGATE_ODDS,
                               IDC_DESTROYER_ODDS,
                               IDC_WAR_DESTROYER_ODDS,
                               IDC_LIGHT_CRUISER_ODDS,
                               IDC_HEAVY_CRUISER_ODDS,
                               IDC_NEW_HEAVY_CRUISER_ODDS,
                               IDC_HEAVY_BATTLECRUISER_ODDS,
                               IDC_CARRIER_ODDS,
                               IDC_DREADNOUGHT_ODDS,
                               IDC_BATTLESHIP_ODDS};

const CheckboxBit kModSupport[] = {{IDC_X1_ODDS_BOOST, 1},
                                   {IDC_FIGHTER_LOADOUTS, 2},
                                   {IDC_ENHANCED_SHIPLIST, 3},
                                   {IDC_FORCE_ERA_CREATED, 4}};

TEST_F(MainDlgTest, EachStoredHullBitShowsExactlyItsOwnCheckboxAndOddsField) {
    for (std::size_t i = 0; i < std::size(kMainHullBits); ++i) {
        SCOPED_TRACE(kMainHullBits[i].checkbox);
        const std::vector<std::string> lines = {"hull=" + OnlyBit(kMainHullBits[i].bit)};
        expectOnlyChecked(lines, kMainHullBits, kMainHullBits[i].checkbox);
        runOn(lines, [&](CMainDlg& d) {
            for (int field : kHullOddsFields) {
                EXPECT_EQ(enabled(d, field), field == kHullOddsFields[i]) << field;
            }
            ui::InputTo(d).PressEsc();
        });
    }
}

TEST_F(MainDlgTest, EachHullCheckboxTickedAloneIsStoredAsExactlyItsBit) {
    for (const CheckboxBit& hull : kMainHullBits) {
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
        EXPECT_EQ(text(d, IDC_MULTIPLIER), "1.23457");
        ASSERT_TRUE(user.Scroll(IDC_DIFFICULTY_SLIDER, TB_LINEDOWN));
        EXPECT_EQ(text(d, IDC_MULTIPLIER), "1.24457");
        EXPECT_EQ(d.m_difficulty, 1.23457f + 0.01f);
        EXPECT_NE(d.m_difficulty, 1.2345678f + 0.01f);
        user.PressEnter();
    });
    EXPECT_EQ(scripts("multiplier"), "1.24");
}

} // namespace
} // namespace qmtest
