// The main dialog from the keyboard alone, and the mouse wheel on it.
#include "main_dlg_fixture.h"

#include <vector>

namespace qmtest {
namespace {

using namespace res::op;

// The one checked button of first..last; 0 when none is, -1 when more are.
int OnlyChecked(const CMainDlg& d, int first, int last) {
    // 0 stands for none so far. The first checked button puts its id here, a second turns it into
    // -1, and further ones leave it at -1 because it is no longer 0.
    int found = 0;
    for (int id = first; id <= last; ++id) {
        if (ui::StateOf(d).Find(id)->check == BST_CHECKED) {
            found = found == 0 ? id : -1;
        }
    }
    return found;
}

// Presses Tab until the focus is on one of first..last; false when it never gets there.
bool TabInto(CMainDlg& d, int first, int last) {
    // One Tab per control is enough for a full round, so the search ends even when the range
    // cannot be reached. The focus is looked at after each Tab; a starting focus inside the range
    // does not count.
    for (std::size_t i = 0; i < ui::StateOf(d).Controls().size(); ++i) {
        if (!ui::InputTo(d).PressTab()) {
            return false;
        }
        if (d.FocusId() >= first && d.FocusId() <= last) {
            return true;
        }
    }
    return false;
}

TEST_F(MainDlgTest, TheEraIsChosenWithTabAndTheArrowKeys) {
    // One race is enough for the Enter at the end to be accepted; without it the dialog would stay
    // open with the missing race box.
    writeScripts({"rrace=1", "era=2"});
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        ASSERT_TRUE(TabInto(d, IDC_ERA_EARLY, IDC_ERA_USE_GAMES));
        EXPECT_EQ(d.FocusId(), IDC_ERA_LATE) << "Tab lands on the checked era, \"Late\"";
        EXPECT_EQ(OnlyChecked(d, IDC_ERA_EARLY, IDC_ERA_USE_GAMES), IDC_ERA_LATE);
        // Each step checks the button reached and the dialog clears the other four.
        const struct {
            // Right acts as Down and Left as Up. The steps cross the end of the set both ways:
            // from Use Games forward to Early, and from Early back to Use Games.
            ui::Arrow arrow;
            int era;
        } steps[] = {{ui::Arrow::Down, IDC_ERA_ADVANCED}, {ui::Arrow::Down, IDC_ERA_USE_GAMES},
                     {ui::Arrow::Right, IDC_ERA_EARLY},   {ui::Arrow::Up, IDC_ERA_USE_GAMES},
                     {ui::Arrow::Left, IDC_ERA_ADVANCED}, {ui::Arrow::Up, IDC_ERA_LATE}};
        for (const auto& step : steps) {
            ASSERT_TRUE(user.PressArrow(step.arrow));
            EXPECT_EQ(d.FocusId(), step.era);
            EXPECT_EQ(OnlyChecked(d, IDC_ERA_EARLY, IDC_ERA_USE_GAMES), step.era);
        }
        EXPECT_EQ(OnlyChecked(d, IDC_X1_NONE, IDC_X1_ADVANCED_ERA), IDC_X1_GENERATE)
            << "the late years are another choice";
        // The focus is on Late (2) here. With Advanced (3) disabled, Down goes on to Use Games,
        // which is why 4 is stored.
        d.GetDlgItem(IDC_ERA_ADVANCED)->EnableWindow(FALSE);
        ASSERT_TRUE(user.PressArrow(ui::Arrow::Down));
        EXPECT_EQ(d.FocusId(), IDC_ERA_USE_GAMES) << "past the disabled \"Advanced\"";
        user.PressEnter();
    });
    EXPECT_EQ(scripts("era"), "4");
}

TEST_F(MainDlgTest, TheLateYearsAreChosenWithTabAndTheArrowKeys) {
    writeScripts({"rrace=1", "X1EraSettings=3"});
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        ASSERT_TRUE(TabInto(d, IDC_X1_NONE, IDC_X1_ADVANCED_ERA));
        EXPECT_EQ(d.FocusId(), IDC_X1_ADVANCED_ERA);
        // Down the buttons as they stand on screen, then round to the top one.
        for (int expected :
             {IDC_X1_NONE, IDC_X1_GENERATE, IDC_X1_LATE_ERA, IDC_X1_ADVANCED_ERA, IDC_X1_NONE}) {
            // Four steps lead back to the button the test started on; the fifth leaves it again,
            // so the stored value is 0 rather than the 3 that was loaded.
            ASSERT_TRUE(user.PressArrow(ui::Arrow::Down));
            EXPECT_EQ(d.FocusId(), expected);
            EXPECT_EQ(OnlyChecked(d, IDC_X1_NONE, IDC_X1_ADVANCED_ERA), expected);
        }
        user.PressEnter();
    });
    EXPECT_EQ(scripts("X1EraSettings"), "0");
}

// From a checkbox the arrows move the focus through its group without ticking anything. Neither
// direction may land on Early or Middle, since reaching a radio button by arrow also checks it and
// would change the stored era 1.
TEST_F(MainDlgTest, ArrowsFromACheckboxNeverChooseAnEra) {
    writeScripts({"rrace=1", "era=1"});
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        // Fighter loadouts shares its template group with "Early" and "Middle".
        ASSERT_TRUE(user.Focus(IDC_FIGHTER_LOADOUTS));
        ASSERT_TRUE(user.PressArrow(ui::Arrow::Down));
        EXPECT_EQ(d.FocusId(), IDC_RACE_MODE)
            << "round to the group's first control, the race mode";
        // The first arrow moved the focus to the race mode, so it has to be put back before Up is
        // tried from the same place.
        ASSERT_TRUE(user.Focus(IDC_FIGHTER_LOADOUTS));
        ASSERT_TRUE(user.PressArrow(ui::Arrow::Up));
        EXPECT_EQ(d.FocusId(), IDC_CAMBORO);
        EXPECT_EQ(OnlyChecked(d, IDC_ERA_EARLY, IDC_ERA_USE_GAMES), IDC_ERA_MIDDLE);
        user.PressEsc();
    });
}

TEST_F(MainDlgTest, TheDefaultLookAndEnterFollowTheFocus) {
    writeScripts({"rrace=1", "multiplier=2"});
    const INT_PTR result = run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        EXPECT_EQ(d.FocusId(), IDC_DIFFICULTY_SLIDER);
        // The slider is no push button, so Enter there means OK. Once Tab reaches Cancel, that
        // button takes over both the default look and Enter.
        EXPECT_EQ(ui::StateOf(d).DefaultButtonIndex(), ui::StateOf(d).IndexOf(IDOK));
        ASSERT_TRUE(user.PressTab());
        ASSERT_EQ(d.FocusId(), IDCANCEL);
        EXPECT_EQ(ui::StateOf(d).DefaultButtonIndex(), ui::StateOf(d).IndexOf(IDCANCEL))
            << "shown as the default";
        user.PressEnter();
    });
    EXPECT_EQ(result, IDCANCEL);
    // OK writes two decimals, so it would have left "2.00" even for an unchanged multiplier. The
    // plain "2" shows that the file was not written.
    EXPECT_EQ(scripts("multiplier"), "2") << "Cancel saved nothing";
}

TEST_F(MainDlgTest, TheWheelOverTheSliderFollowsTheSliderRule) {
    writeScripts({"rrace=1", "multiplier=1.1"});
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        ASSERT_TRUE(user.Wheel(IDC_DIFFICULTY_SLIDER, 1));
        EXPECT_EQ(text(d, IDC_MULTIPLIER), "1.09") << "a notch up is the Up key";
        // Each notch is one line step of 0.01, and turning down raises the number: 1.09 + 3 * 0.01
        // = 1.12. The thumb goes along, 10 - 1 + 3 = 12.
        ASSERT_TRUE(user.Wheel(IDC_DIFFICULTY_SLIDER, -3));
        EXPECT_EQ(text(d, IDC_MULTIPLIER), "1.12");
        EXPECT_EQ(control(d, IDC_DIFFICULTY_SLIDER).pos, 12);
        user.PressEnter();
    });
    EXPECT_EQ(scripts("multiplier"), "1.12");
}

} // namespace
} // namespace qmtest
