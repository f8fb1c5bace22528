// Each race and hull checkbox of a main dialog alone, both ways: a stored value with one bit
// shows exactly its box, and one box ticked alone is stored as exactly its bit (a race's in
// the set of the race mode in use).
#include "edition_under_test.h"

namespace qmtest {
namespace {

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
    const struct {
        const char* type;
        const char* ticked; // the set of that race mode
        const char* other;
    } modes[] = {{"0", "rrace", "srace"}, {"1", "srace", "rrace"}};
    for (const auto& mode : modes) {
        for (const CheckboxBit& race : kRaces) {
            SCOPED_TRACE(testing::Message()
                         << "checkbox " << race.checkbox << ", type " << mode.type);
            tickAndConfirm({std::string("type=") + mode.type, "rrace=0", "srace=0"}, race.checkbox);
            EXPECT_EQ(scripts(mode.ticked), OnlyBit(race.bit));
            EXPECT_EQ(scripts(mode.other), "0");
        }
    }
}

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

} // namespace
} // namespace qmtest
