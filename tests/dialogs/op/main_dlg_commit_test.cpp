// The OP main dialog's OK and Reset Defaults, seen in the files they leave; what both
// editions do alike is tested in ../shared.
#include "main_dlg_fixture.h"
#include "tests/support/edition_handed.h"

namespace qmtest {
namespace {

using namespace res::op;

// The files start with values that differ from the defaults, so a control that Reset Defaults
// forgets shows up in what OK stores.
TEST_F(MainDlgTest, ResetDefaultsThenOKStoresTheDefaults) {
    writeScripts({"multiplier=2.5", "type=1", "rrace=0", "srace=7", "hull=0", "era=1",
                  "X1EraSettings=3", "ModSupport=24", "hullpercentA=0", "hullpercentC=-1"});
    WriteBytes(sfcPath(), "[UI]\r\nUIType=0\r\n");
    EXPECT_EQ(run([&](CMainDlg& d) {
                  ui::DialogInput& user = ui::InputTo(d);
                  user.Click(IDC_RESET_DEFAULTS);
                  EXPECT_EQ(text(d, IDC_MULTIPLIER), "1.7");
                  // The slider counts hundredths from 1.0, so 1.7 is position 70.
                  EXPECT_EQ(control(d, IDC_DIFFICULTY_SLIDER).pos, 70);
                  EXPECT_EQ(text(d, IDC_RACE_MODE), "Single");
                  EXPECT_EQ(control(d, IDC_AI_INTELLIGENCE).text, "Admiral");
                  // ModSupport=24 has bits 3 and 4, so the dialog opened with the enhanced
                  // shiplist on and the hull table disabled. Reset must untick it and also apply
                  // the rules that follow from it.
                  EXPECT_FALSE(checked(d, IDC_ENHANCED_SHIPLIST));
                  EXPECT_FALSE(enabled(d, IDC_ENHANCED_SHIPLIST_OPTIONS));
                  EXPECT_FALSE(enabled(d, IDC_MONSTER_ODDS));
                  for (int id = IDC_FRIGATE; id <= IDC_BATTLESHIP; ++id) {
                      EXPECT_TRUE(checked(d, id) && enabled(d, id)) << id;
                  }
                  EXPECT_EQ(scripts("multiplier"), "2.5") << "Reset saves nothing";
                  user.Click(IDOK);
              }),
              IDOK);
    // The field shows 1.7, but the file gets two decimals.
    EXPECT_EQ(scripts("multiplier"), "1.70");
    EXPECT_EQ(scripts("type"), "0");
    // 255 is bits 0 to 7, the first eight entries of kRaces, from the Federation to the Mirak.
    EXPECT_EQ(scripts("rrace"), "255");
    EXPECT_EQ(scripts("srace"), "7") << "the Mixed set is not touched";
    EXPECT_EQ(scripts("race"), "0");
    // 8184 is bits 3 to 12, one for each of the ten hull classes, Frigate at bit 3.
    EXPECT_EQ(scripts("hull"), "8184");
    // Four odds to a number, the lowest byte first: 80, 70, 50 and 65 for Frigate, Destroyer, War
    // Destroyer and Light Cruiser. B goes on with 60, 45, 55 and 20, and C ends with 30, 10 and
    // the monster's 10.
    EXPECT_EQ(scripts("hullpercentA"), "1093813840");
    EXPECT_EQ(scripts("hullpercentB"), "339160380");
    EXPECT_EQ(scripts("hullpercentC"), "657950");
    EXPECT_EQ(scripts("era"), "4");
    EXPECT_EQ(scripts("X1EraSettings"), "1");
    // Bits 1 and 2: the odds boost and the fighter loadouts are ticked, and the two bits the file
    // had are cleared.
    EXPECT_EQ(scripts("ModSupport"), "6");
    EXPECT_EQ(sfc("UIType"), "2");
}

TEST_F(MainDlgTest, ResetDefaultsKeepsTheModSupportBitsItHasNoControlFor) {
    writeScripts({"ModSupport=-1"});
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        user.Click(IDC_RESET_DEFAULTS);
        user.Click(IDOK);
    });
    // Only bits 3 and 4 go, which gives -25. Bits 1 and 2 stay because their boxes are ticked by
    // default, the remaining bits because OK carries them over from the loaded value.
    EXPECT_EQ(scripts("ModSupport"), std::to_string(-1 & ~8 & ~16));
}

// The Single set has the Federation and the Mixed set is empty, so OK must be refused once the
// mode is Mixed, whatever the other set holds.
TEST_F(MainDlgTest, OnlyTheRacesOfTheModeInUseCount) {
    writeScripts({"rrace=1", "srace=0"});
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        // The list position is not the stored number: Mixed is item 0 here but type 1 in the file.
        user.ChooseItem(IDC_RACE_MODE, 0); // "Mixed", which has no race
        user.PressEnter();
        EXPECT_FALSE(ui::StateOf(d).IsEnded());
        user.PressEsc();
    });
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].caption, "No race selected!");
    // The lines written above set no type, so this 1 comes from the dialog: OK saves before it
    // looks for a race, and the Esc that follows does not take it back.
    EXPECT_EQ(scripts("type"), "1");
    EXPECT_EQ(scripts("srace"), "0");
    EXPECT_EQ(scripts("rrace"), "1");
}

// UIType 5 matches no item of the list, so nothing is selected. OK then stores the list's -1 and
// does not keep the 5.
TEST_F(MainDlgTest, NoAILevelSelectedStoresMinusOne) {
    writeScripts({});
    WriteBytes(sfcPath(), "[UI]\r\nUIType=5\r\n");
    run([&](CMainDlg& d) {
        EXPECT_EQ(control(d, IDC_AI_INTELLIGENCE).curSel, -1);
        ui::InputTo(d).PressEnter();
    });
    EXPECT_EQ(sfc("UIType"), "-1");
}

TEST_F(MainDlgTest, OKStoresTheFirstCheckedRadioButtonOfEachSet) {
    const struct {
        int era;
        int lateYears;
        const char* storedEra;
        const char* storedLateYears;
    } cases[] = {{IDC_ERA_EARLY, IDC_X1_NONE, "0", "0"},
                 {IDC_ERA_ADVANCED, IDC_X1_LATE_ERA, "3", "2"},
                 {IDC_ERA_USE_GAMES, IDC_X1_ADVANCED_ERA, "4", "3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.era);
        // theSettings outlives each dialog, so without this a case could pass on what the one
        // before it left there.
        qmtest::ResetTheSettings();
        CMainDlg d;
        // The steps are queued before DoModal, which returns only when they have closed the
        // dialog.
        host.Then([&](CDialog&) {
            ui::InputTo(d).Click(c.era);
            ui::InputTo(d).Click(c.lateYears);
            ui::InputTo(d).PressEnter();
        });
        d.DoModal();
        EXPECT_EQ(scripts("era"), c.storedEra);
        EXPECT_EQ(scripts("X1EraSettings"), c.storedLateYears);
    }
}

TEST_F(MainDlgTest, EnterStoresCappedOddsAsAClickOnOKDoes) {
    // The field still has the focus when Enter confirms it: the cap applies all the same.
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        ASSERT_TRUE(user.Focus(IDC_FRIGATE_ODDS));
        user.TypeText("999");
        EXPECT_EQ(text(d, IDC_FRIGATE_ODDS), "999");
        user.PressEnter();
    });
    EXPECT_EQ(theSettings.GetHullOdds(0), 100);
    const std::string enter = scripts("hullpercentA");

    // Both dialogs use the same theSettings, so it starts over before the second way of confirming
    // is tried.
    qmtest::ResetTheSettings();
    CMainDlg clicked;
    host.Then([&](CDialog&) {
        ASSERT_TRUE(ui::InputTo(clicked).Focus(IDC_FRIGATE_ODDS));
        ui::InputTo(clicked).TypeText("999");
        ui::InputTo(clicked).Click(IDOK);
    });
    clicked.DoModal();
    EXPECT_EQ(scripts("hullpercentA"), enter);
    EXPECT_EQ(theSettings.GetHullOdds(0), 100);
}

TEST_F(MainDlgTest, OnlyTheFocusedOddsFieldIsCappedByOK) {
    // Frigate and Destroyer hold 120 from the file; the player types 999 over Destroyer's
    // and confirms with Enter. Frigate's, never touched, keeps its 120.
    const std::int32_t packed = 120 | (120 << 8) | (50 << 16) | (65 << 24);
    // One race is set so that Enter is not refused. The temporary string lasts until the whole
    // call is done, so its c_str() is valid throughout.
    writeScripts({"rrace=1", ("hullpercentA=" + std::to_string(packed)).c_str()});
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        EXPECT_EQ(text(d, IDC_FRIGATE_ODDS), "120");
        ASSERT_TRUE(user.Focus(IDC_DESTROYER_ODDS));
        user.TypeText("999");
        user.PressEnter();
    });
    EXPECT_EQ(theSettings.GetHullOdds(0), 120);
    EXPECT_EQ(theSettings.GetHullOdds(1), 100);
    // Only the second byte changes, from 120 to 100; Frigate's 120 in the lowest byte goes back as
    // it came.
    EXPECT_EQ(scripts("hullpercentA"), std::to_string(120 | (100 << 8) | (50 << 16) | (65 << 24)));

    // Only having the focus caps it, as a click on OK would by taking the focus away.
    qmtest::ResetTheSettings();
    // The first run has saved Destroyer's 100, so the file is written again to have 120 in both
    // fields.
    writeScripts({"rrace=1", ("hullpercentA=" + std::to_string(packed)).c_str()});
    CMainDlg focused;
    host.Then([&](CDialog&) {
        ASSERT_TRUE(ui::InputTo(focused).Focus(IDC_FRIGATE_ODDS));
        ui::InputTo(focused).PressEnter();
    });
    focused.DoModal();
    EXPECT_EQ(theSettings.GetHullOdds(0), 100);
    EXPECT_EQ(theSettings.GetHullOdds(1), 120);
}

// With no race OK is refused and the dialog stays open, which lets the test see the field after
// the message box has come and gone.
TEST_F(MainDlgTest, AFieldLeftForTheNoRaceBoxShowsItsCappedNumber) {
    writeScripts({"rrace=0"});
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        ASSERT_TRUE(user.Focus(IDC_FRIGATE_ODDS));
        user.TypeText("999");
        user.PressEnter();
        ASSERT_EQ(host.Boxes().size(), 1u);
        EXPECT_EQ(host.Boxes()[0].caption, "No race selected!");
        EXPECT_EQ(text(d, IDC_FRIGATE_ODDS), "100") << "the box took the focus from the field";
        EXPECT_EQ(d.FocusId(), IDC_FRIGATE_ODDS) << "and gave it back";
        user.PressEsc();
    });
    // Esc does not undo it: the refused OK had already handed the capped number to theSettings.
    EXPECT_EQ(theSettings.GetHullOdds(0), 100);
}

// A byte above 127 shows as itself less 256: 156 is -100. The field's limit of 3 characters holds
// for typing, not for text the program sets, so all four characters must be read back. No odds
// field has the focus here, so no cap applies.
TEST_F(MainDlgTest, OddsShownWithFourCharactersAreReadBackWhole) {
    // Bytes 156 and 200 show as -100 and -56; OK stores them again unchanged.
    const std::int32_t packed = 156 | (200 << 8) | (0 << 16) | (65 << 24);
    writeScripts({("hullpercentA=" + std::to_string(packed)).c_str()});
    run([&](CMainDlg& d) {
        EXPECT_EQ(text(d, IDC_FRIGATE_ODDS), "-100");
        EXPECT_EQ(text(d, IDC_DESTROYER_ODDS), "-56");
        ui::InputTo(d).PressEnter();
    });
    EXPECT_EQ(scripts("hullpercentA"), std::to_string(packed));
}

TEST_F(MainDlgTest, EmptyAndUntickedOddsAreStoredAsTheyStand) {
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        // The number is typed before the box is unticked, because unticking disables the field.
        ASSERT_TRUE(user.Focus(IDC_DESTROYER_ODDS));
        user.TypeText("33");
        user.Click(IDC_DESTROYER); // unticked: its odds still count
        EXPECT_FALSE(enabled(d, IDC_DESTROYER_ODDS));
        ASSERT_TRUE(user.Focus(IDC_FRIGATE_ODDS));
        // 8 is the backspace character. Two of them are enough to empty Frigate's two-digit
        // default, and an empty field is stored as 0.
        user.TypeChar(8);
        user.TypeChar(8);
        EXPECT_EQ(text(d, IDC_FRIGATE_ODDS), "");
        user.PressEnter();
    });
    EXPECT_EQ(theSettings.GetHullOdds(0), 0);
    EXPECT_EQ(theSettings.GetHullOdds(1), 33);
    // Hull bits start at 3 with Frigate, so Destroyer, which has odds index 1, is bit 4.
    EXPECT_FALSE(theSettings.IsHullSet(4));
}

} // namespace
} // namespace qmtest
