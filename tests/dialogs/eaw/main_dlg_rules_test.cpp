// The EAW main dialog's rules while it is open: the era buttons and the slider; those both
// editions share are tested in ../shared.
#include "eaw_fixture.h"

namespace qmtest {
namespace {

using namespace res::eaw;

// Two snapshots taken around the second click are compared control by control, so an unexpected
// change anywhere in the dialog shows. Early is clicked first so that Middle has a tick to take
// away.
TEST_F(MainDlgTest, ClickingAnEraButtonClearsTheOtherTwoAndChangesNothingElse) {
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        user.Click(IDC_ERA_EARLY);
        auto before = shown(d);
        user.Click(IDC_ERA_MIDDLE);
        auto after = shown(d);
        for (std::size_t i = 0; i < before.size(); ++i) {
            const int id = before[i].id;
            if (id == IDC_ERA_EARLY || id == IDC_ERA_MIDDLE) {
                EXPECT_EQ(after[i].check, id == IDC_ERA_MIDDLE ? BST_CHECKED : BST_UNCHECKED) << id;
                // With the expected change checked, the old tick is copied back so that the
                // whole-record comparison below also covers the other properties of these two
                // buttons.
                after[i].check = before[i].check;
            }
            EXPECT_EQ(after[i], before[i]) << "control " << i << ", id " << id;
        }
        EXPECT_FALSE(checked(d, IDC_ERA_LATE));
        EXPECT_EQ(theSettings.GetEra(), 2) << "only OK stores it";
        user.PressEnter();
    });
    EXPECT_EQ(scripts("era"), "1");
}

TEST_F(MainDlgTest, TheSliderFollowsTheShownMultiplierWithinItsLimits) {
    // A line step moves the shown value itself by 0.01, not the rounded slider position: 1.2345678
    // becomes 1.2445678, shown as 1.24457. The page step from 2.95 would reach 3.05 and stops at
    // 3. Thumb position 123 means 1 + 123 / 100. A stored 5 lies above the slider's end, yet a
    // step down gives 4.99 rather than 3.
    const struct {
        const char* stored;
        UINT code;
        int thumb;
        const char* shown;
    } cases[] = {
        {"1.2345678", TB_LINEDOWN, 0, "1.24457"},
        {"2.95", TB_PAGEDOWN, 0, "3"},
        {"0.5", TB_LINEUP, 0, "0.5"},
        {"1.1", TB_THUMBTRACK, 123, "2.23"},
        {"5", TB_LINEUP, 0, "4.99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        runOn({std::string("multiplier=") + c.stored}, [&](CMainDlg& d) {
            ui::DialogInput& user = ui::InputTo(d);
            ASSERT_TRUE(user.Scroll(IDC_DIFFICULTY_SLIDER, c.code, c.thumb));
            EXPECT_EQ(text(d, IDC_MULTIPLIER), c.shown);
            user.PressEnter();
        });
    }
    // The file holds what the last case's Enter saved.
    EXPECT_EQ(scripts("multiplier"), "4.99");
}

} // namespace
} // namespace qmtest
