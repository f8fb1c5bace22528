#include "main_dlg_fixture.h"

namespace qmtest {
namespace {

TEST_F(MainDlgTest, TheSliderRuleWorksFromTheShownValueInSinglePrecision) {
    const struct {
        const char* stored;
        UINT code;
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
        theSettings = CMissionSettings{};
        writeScripts({(std::string("multiplier=") + c.stored).c_str()});
        CMainDlg d;
        host.Then([&](CDialog&) {
            ASSERT_TRUE(ui::InputTo(d).Scroll(1033, c.code, c.thumb));
            EXPECT_EQ(text(d, 1000), c.shown);
            EXPECT_EQ(d.m_difficulty, std::stof(c.shown));
            EXPECT_EQ(theSettings.GetMultiplier(), std::stof(c.stored)) << "only OK stores it";
            ui::InputTo(d).PressEsc();
        });
        d.DoModal();
    }
}

TEST_F(MainDlgTest, RepeatedLineStepsStartFromTheShownValue) {
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        for (int i = 0; i < 20; ++i) {
            user.Scroll(1033, TB_LINEDOWN);
        }
        EXPECT_EQ(text(d, 1000), "1.3");
        EXPECT_EQ(control(d, 1033).pos, 30);
        EXPECT_TRUE(user.ReleaseCapture(1033));
        user.PressEnter();
    });
    EXPECT_EQ(scripts("multiplier"), "1.30");
}

TEST_F(MainDlgTest, EachRaceModeKeepsItsOwnRaces) {
    writeScripts({"rrace=3", "srace=4"});
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        EXPECT_TRUE(checked(d, 1001));
        EXPECT_TRUE(checked(d, 1002));
        user.Click(1002);                      // Klingon off in Single
        ASSERT_TRUE(user.ChooseItem(1031, 0)); // "Mixed"
        EXPECT_FALSE(checked(d, 1001));
        EXPECT_TRUE(checked(d, 1003)) << "the Mixed set: Romulan";
        user.Click(1049);                      // Orion Cartel on in Mixed
        ASSERT_TRUE(user.ChooseItem(1031, 1)); // back to "Single"
        EXPECT_TRUE(checked(d, 1001));
        EXPECT_FALSE(checked(d, 1002));
        EXPECT_FALSE(checked(d, 1049));
        ASSERT_TRUE(user.ChooseItem(1031, 0));
        EXPECT_TRUE(checked(d, 1003));
        EXPECT_TRUE(checked(d, 1049));
        user.PressEnter();
    });
    EXPECT_EQ(scripts("type"), "1");
    EXPECT_EQ(scripts("rrace"), "1");
    EXPECT_EQ(scripts("srace"), "260");
    EXPECT_EQ(scripts("race"), "260");
}

TEST_F(MainDlgTest, TheMonsterOddsCountOnlyInMixedWithTheMonsterTicked) {
    writeScripts({"rrace=1", "srace=1"});
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        user.Click(1010);
        EXPECT_TRUE(checked(d, 1010));
        EXPECT_FALSE(enabled(d, 1048)) << "ticked in Single";
        user.ChooseItem(1031, 0);
        EXPECT_FALSE(enabled(d, 1048)) << "Mixed has its own races: no monster there yet";
        user.Click(1010);
        EXPECT_TRUE(enabled(d, 1048));
        user.Click(1010);
        EXPECT_FALSE(enabled(d, 1048));
        user.PressEsc();
    });
}

TEST_F(MainDlgTest, AHullCheckboxEnablesItsOddsFieldAndKeepsItsNumber) {
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        user.Click(1019);
        EXPECT_FALSE(enabled(d, 1047));
        EXPECT_EQ(text(d, 1047), "80");
        user.Click(1019);
        EXPECT_TRUE(enabled(d, 1047));
        ASSERT_TRUE(user.Focus(1038));
        user.PressDelete();
        user.TypeText("44");
        user.Click(1028);
        EXPECT_FALSE(enabled(d, 1038));
        EXPECT_EQ(text(d, 1038), "44");
        EXPECT_TRUE(enabled(d, 1039)) << "only its own field";
        user.PressEnter();
    });
    EXPECT_EQ(scripts("hull"), std::to_string(8184 - 4096)) << "Battleship's bit 12 cleared";
    // 30, 44, 10, 0: Battleship's 44 in place of its default 10, stored all the same.
    EXPECT_EQ(scripts("hullpercentC"), "666654") << "its odds are stored all the same";
}

TEST_F(MainDlgTest, TheEnhancedShiplistOptionTakesTheHullTableAway) {
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        user.Click(1021); // War Destroyer off
        user.Click(1103);
        EXPECT_TRUE(enabled(d, 1576));
        for (int id = 1019; id <= 1028; ++id) {
            EXPECT_FALSE(enabled(d, id)) << id;
        }
        for (int id = 1038; id <= 1047; ++id) {
            EXPECT_FALSE(enabled(d, id)) << id;
        }
        EXPECT_FALSE(enabled(d, 1048));
        EXPECT_TRUE(enabled(d, 1010)) << "the monster is no hull class";
        user.Click(1103);
        EXPECT_FALSE(enabled(d, 1576));
        for (int id = 1019; id <= 1028; ++id) {
            EXPECT_TRUE(enabled(d, id)) << id;
        }
        EXPECT_FALSE(enabled(d, 1045)) << "War Destroyer is still off";
        EXPECT_TRUE(enabled(d, 1044));
        user.PressEsc();
    });
}

TEST_F(MainDlgTest, TheRadioButtonsOfEachSetAreExclusive) {
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        user.Click(1200);
        user.Click(1202);
        for (int id = 1200; id <= 1204; ++id) {
            EXPECT_EQ(checked(d, id), id == 1202) << id;
        }
        EXPECT_EQ(d.GetCheckedRadioButton(1116, 1119), 1117) << "the other set is unaffected";
        user.Click(1119);
        for (int id = 1116; id <= 1119; ++id) {
            EXPECT_EQ(checked(d, id), id == 1119) << id;
        }
        EXPECT_EQ(d.GetCheckedRadioButton(1200, 1204), 1202);
        user.PressEnter();
    });
    EXPECT_EQ(scripts("era"), "2");
    EXPECT_EQ(scripts("X1EraSettings"), "3");
}

TEST_F(MainDlgTest, AboutHullOddsExplainsTheOddsInThreeParagraphs) {
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        user.Click(1114);
        user.PressEsc();
    });
    ASSERT_EQ(host.Boxes().size(), 1u);
    const ScriptedHost::Box& box = host.Boxes()[0];
    EXPECT_EQ(box.caption, "About Hull Odds");
    EXPECT_EQ(box.type, MB_OK);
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
