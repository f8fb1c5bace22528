// A race bit the EAW main dialog has no checkbox for. Each race and hull checkbox alone,
// alike in both editions, is tested in ../shared.
#include "eaw_fixture.h"

namespace qmtest {
namespace {

TEST_F(MainDlgTest, ARaceBitAboveNineShowsNoCheckboxAndIsDroppedByOK) {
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
