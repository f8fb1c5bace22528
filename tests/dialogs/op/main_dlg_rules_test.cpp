// The OP main dialog's rules while it is open: the slider, the enhanced shiplist option, the
// radio buttons and About Hull Odds; those both editions share are tested in ../shared.
#include "main_dlg_fixture.h"
#include "tests/support/edition_handed.h"

namespace qmtest {
namespace {

using namespace res::op;

// Down and bottom raise the multiplier, up and top lower it: a line is 0.01, a page 0.1. The limit
// applies only in the direction of the step, so from 5 a line up gives 4.99, while a line down
// would pass 3 and gives 3. A thumb position p means 1 + p / 100, so 123 gives 2.23, and
// TB_ENDTRACK changes nothing.
TEST_F(MainDlgTest, TheSliderRuleWorksFromTheShownValueInSinglePrecision) {
    const struct {
        const char* stored;
        UINT code;
        // Counts only for the two thumb codes; the other cases leave it at 0.
        int thumb;
        const char* shown;
    } cases[] = {
        {"2.95", TB_PAGEDOWN, 0, "3"},
        {"0.5", TB_LINEUP, 0, "0.5"},
        {"1.1", TB_LINEDOWN, 0, "1.11"},
        {"1.1", TB_LINEUP, 0, "1.09"},
        {"1.1", TB_PAGEUP, 0, "1"},
        {"0.55", TB_PAGEUP, 0, "0.5"},
        {"1.1", TB_THUMBTRACK, -50, "0.5"},
        {"1.1", TB_THUMBTRACK, 0, "1"},
        {"1.1", TB_THUMBPOSITION, 123, "2.23"},
        {"1.1", TB_THUMBTRACK, 200, "3"},
        {"5", TB_LINEUP, 0, "4.99"},
        {"5", TB_LINEDOWN, 0, "3"},
        {"1.1", TB_TOP, 0, "0.5"},
        {"1.1", TB_BOTTOM, 0, "3"},
        {"1.1", TB_ENDTRACK, 0, "1.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " code " << c.code << " at " << c.thumb);
        qmtest::ResetTheSettings();
        writeScripts({(std::string("multiplier=") + c.stored).c_str()});
        CMainDlg d;
        host.Then([&](CDialog&) {
            ASSERT_TRUE(ui::InputTo(d).Scroll(IDC_DIFFICULTY_SLIDER, c.code, c.thumb));
            EXPECT_EQ(text(d, IDC_MULTIPLIER), c.shown);
            // An exact comparison is right here: the member must be the very float that the shown
            // text reads as, not a nearby sum.
            EXPECT_EQ(d.m_difficulty, std::stof(c.shown));
            EXPECT_EQ(theSettings.GetMultiplier(), std::stof(c.stored)) << "only OK stores it";
            ui::InputTo(d).PressEsc();
        });
        d.DoModal();
    }
}

// Without a file the multiplier starts at 1.1. Each step reads the rounded text again, so twenty
// additions of 0.01 end at exactly 1.3 and their rounding errors do not add up.
TEST_F(MainDlgTest, RepeatedLineStepsStartFromTheShownValue) {
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        for (int i = 0; i < 20; ++i) {
            user.Scroll(IDC_DIFFICULTY_SLIDER, TB_LINEDOWN);
        }
        EXPECT_EQ(text(d, IDC_MULTIPLIER), "1.3");
        // From 10, the place of 1.1, twenty line steps of 1 lead to 30.
        EXPECT_EQ(control(d, IDC_DIFFICULTY_SLIDER).pos, 30);
        // Letting go of the slider must not change the value that OK stores below.
        EXPECT_TRUE(user.ReleaseCapture(IDC_DIFFICULTY_SLIDER));
        user.PressEnter();
    });
    EXPECT_EQ(scripts("multiplier"), "1.30");
}

// A hull's checkbox depends only on the option, its odds field on the option and on its own tick.
// War Destroyer is unticked first to tell the two apart: when the option goes off again, its box
// comes back but its field does not.
TEST_F(MainDlgTest, TheEnhancedShiplistOptionTakesTheHullTableAway) {
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        user.Click(IDC_WAR_DESTROYER); // off
        user.Click(IDC_ENHANCED_SHIPLIST);
        EXPECT_TRUE(enabled(d, IDC_ENHANCED_SHIPLIST_OPTIONS));
        for (int id = IDC_FRIGATE; id <= IDC_BATTLESHIP; ++id) {
            EXPECT_FALSE(enabled(d, id)) << id;
        }
        for (int id = IDC_BATTLESHIP_ODDS; id <= IDC_FRIGATE_ODDS; ++id) {
            EXPECT_FALSE(enabled(d, id)) << id;
        }
        // It is off for another reason than the hull fields: the mode is Single, where the
        // monster's odds do not count.
        EXPECT_FALSE(enabled(d, IDC_MONSTER_ODDS));
        EXPECT_TRUE(enabled(d, IDC_MONSTER)) << "the monster is no hull class";
        user.Click(IDC_ENHANCED_SHIPLIST);
        EXPECT_FALSE(enabled(d, IDC_ENHANCED_SHIPLIST_OPTIONS));
        for (int id = IDC_FRIGATE; id <= IDC_BATTLESHIP; ++id) {
            EXPECT_TRUE(enabled(d, id)) << id;
        }
        EXPECT_FALSE(enabled(d, IDC_WAR_DESTROYER_ODDS)) << "War Destroyer is still off";
        EXPECT_TRUE(enabled(d, IDC_LIGHT_CRUISER_ODDS));
        user.PressEsc();
    });
}

TEST_F(MainDlgTest, TheRadioButtonsOfEachSetAreExclusive) {
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        user.Click(IDC_ERA_EARLY);
        user.Click(IDC_ERA_LATE);
        for (int id = IDC_ERA_EARLY; id <= IDC_ERA_USE_GAMES; ++id) {
            // Comparing every button with the expected id checks two things at once, that the
            // clicked one is on and that the others are off.
            EXPECT_EQ(checked(d, id), id == IDC_ERA_LATE) << id;
        }
        // Generate is what a missing X1EraSettings shows, so clicks in the era set have not
        // reached this one.
        EXPECT_EQ(d.GetCheckedRadioButton(IDC_X1_NONE, IDC_X1_ADVANCED_ERA), IDC_X1_GENERATE)
            << "the other set is unaffected";
        user.Click(IDC_X1_ADVANCED_ERA);
        for (int id = IDC_X1_NONE; id <= IDC_X1_ADVANCED_ERA; ++id) {
            EXPECT_EQ(checked(d, id), id == IDC_X1_ADVANCED_ERA) << id;
        }
        EXPECT_EQ(d.GetCheckedRadioButton(IDC_ERA_EARLY, IDC_ERA_USE_GAMES), IDC_ERA_LATE);
        user.PressEnter();
    });
    // The stored number is the button's place in its set, counted from 0: Late is the third era,
    // and Advanced the fourth of the late years.
    EXPECT_EQ(scripts("era"), "2");
    EXPECT_EQ(scripts("X1EraSettings"), "3");
}

// The click opens a message box that the host answers and records, so the text can be checked
// after the dialog has closed.
TEST_F(MainDlgTest, AboutHullOddsExplainsTheOddsInThreeParagraphs) {
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        user.Click(IDC_ABOUT_HULL_ODDS);
        user.PressEsc();
    });
    ASSERT_EQ(host.Boxes().size(), 1u);
    const ScriptedHost::Box& box = host.Boxes()[0];
    EXPECT_EQ(box.caption, "About Hull Odds");
    // MB_OK is 0, so this equality also rules out any icon flag.
    EXPECT_EQ(box.type, MB_OK);
    // The text is compared character by character, spelling and blank lines included. The pieces
    // are joined without a separator, so each needs its own space at the break.
    EXPECT_EQ(box.text,
              "Ships are chosen in a loop until no more BPV can be allocated. The loop is fixed: "
              "attempts to select a ship from the largest hull classes first, sorted down to "
              "smaller classes. At each hull class, the odds are used to decide if an attempt "
              "should be made or not.\n\nFor example, battleships are first. If the odds are 5% "
              "here, then there's a 5% chance that there will be an attempt to select a "
              "battleship. It is still not garanteed.\n\nIf there's still BPV to be used and all "
              "hull classes selected have been attempted, then the selection process loops to "
              "the beginning to try from the larger ships again. This process will continue "
              "until no more ships can be chosen with the remaining BPV. It is entirely possible "
              "to have made selections which generates no ships in-game.");
}

} // namespace
} // namespace qmtest
