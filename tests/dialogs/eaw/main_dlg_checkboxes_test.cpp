// Each hull checkbox of the EAW main dialog alone, both ways: a stored value with one bit
// shows exactly its box, and one box ticked alone is stored as exactly its bit; and a race
// bit the edition has no checkbox for. The race checkboxes are tested in ../shared.
#include "eaw_fixture.h"

namespace qmtest {
namespace {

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
        for (const CheckboxBit& race : kRaces) {
            EXPECT_FALSE(checked(d, race.checkbox)) << race.checkbox;
        }
        user.Click(IDC_FEDERATION);
        user.PressEnter();
    });
    EXPECT_EQ(scripts("rrace"), "1");
}

} // namespace
} // namespace qmtest
