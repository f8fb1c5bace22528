// Each race and hull checkbox of the EAW main dialog alone, both ways: a stored value with
// one bit shows exactly its box, and one box ticked alone is stored as exactly its bit.
#include "eaw_fixture.h"

namespace qmtest {
namespace {

TEST_F(EawMainDlgTest, EachStoredRaceBitShowsExactlyItsOwnCheckbox) {
    for (const std::string mode : {"0", "1"}) {
        for (const CheckboxBit& race : kEawRaces) {
            SCOPED_TRACE(testing::Message() << "bit " << race.bit << ", type " << mode);
            const std::string set = OnlyBit(race.bit);
            expectOnlyChecked({"type=" + mode, "rrace=" + set, "srace=" + set}, kEawRaces,
                              race.checkbox);
        }
    }
}

TEST_F(EawMainDlgTest, EachRaceCheckboxTickedAloneIsStoredAsExactlyItsBit) {
    for (const CheckboxBit& race : kEawRaces) {
        SCOPED_TRACE(race.checkbox);
        tickAndConfirm({"type=1", "rrace=0", "srace=0"}, race.checkbox);
        EXPECT_EQ(scripts("srace"), OnlyBit(race.bit));
        EXPECT_EQ(scripts("rrace"), "0");
    }
}

TEST_F(EawMainDlgTest, EachHullBitShowsAndIsStoredAsItsOwnCheckbox) {
    for (const CheckboxBit& hull : kMainHullBits) {
        SCOPED_TRACE(hull.checkbox);
        expectOnlyChecked({"hull=" + OnlyBit(hull.bit)}, kMainHullBits, hull.checkbox);
        tickAndConfirm({"hull=0"}, hull.checkbox);
        EXPECT_EQ(scripts("hull"), OnlyBit(hull.bit));
    }
}

TEST_F(EawMainDlgTest, ARaceBitAboveNineShowsNoCheckboxAndIsDroppedByOK) {
    runOn({"type=0", "rrace=1024"}, [&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        for (const CheckboxBit& race : kEawRaces) {
            EXPECT_FALSE(checked(d, race.checkbox)) << race.checkbox;
        }
        user.Click(IDC_FEDERATION);
        user.PressEnter();
    });
    EXPECT_EQ(scripts("rrace"), "1");
}

} // namespace
} // namespace qmtest
