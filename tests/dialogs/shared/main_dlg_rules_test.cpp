// A main dialog's rules while it is open, as both editions apply them: the race modes, the
// monster's odds and the hull checkboxes' odds fields.
#include "edition_under_test.h"

namespace qmtest {
namespace {

TEST_F(MainDlgTest, EachRaceModeKeepsItsOwnRacesAndARaceTickedInMixedLandsInSrace) {
    // Bit 8 is a race of each edition: OP's Orion Cartel, EAW's Unaligned Pirates.
    const int raceOfBit8 = CheckboxOfBit(kRaces, 8);
    writeScripts({"type=0", "rrace=3", "srace=4"});
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        EXPECT_TRUE(checked(d, IDC_FEDERATION));
        EXPECT_TRUE(checked(d, IDC_KLINGON));
        user.Click(IDC_KLINGON);                        // off in Single
        ASSERT_TRUE(user.ChooseItem(IDC_RACE_MODE, 0)); // "Mixed"
        EXPECT_FALSE(checked(d, IDC_FEDERATION));
        EXPECT_TRUE(checked(d, IDC_ROMULAN)) << "the Mixed set: Romulan";
        ASSERT_TRUE(user.Click(raceOfBit8));            // on in Mixed
        ASSERT_TRUE(user.ChooseItem(IDC_RACE_MODE, 1)); // back to "Single"
        EXPECT_TRUE(checked(d, IDC_FEDERATION));
        EXPECT_FALSE(checked(d, IDC_KLINGON));
        EXPECT_FALSE(checked(d, raceOfBit8));
        ASSERT_TRUE(user.ChooseItem(IDC_RACE_MODE, 0));
        EXPECT_TRUE(checked(d, IDC_ROMULAN));
        EXPECT_TRUE(checked(d, raceOfBit8));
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
        user.Click(IDC_MONSTER);
        EXPECT_TRUE(checked(d, IDC_MONSTER));
        EXPECT_FALSE(enabled(d, IDC_MONSTER_ODDS)) << "ticked in Single";
        user.ChooseItem(IDC_RACE_MODE, 0);
        EXPECT_FALSE(enabled(d, IDC_MONSTER_ODDS))
            << "Mixed has its own races: no monster there yet";
        user.Click(IDC_MONSTER);
        EXPECT_TRUE(enabled(d, IDC_MONSTER_ODDS));
        user.Click(IDC_MONSTER);
        EXPECT_FALSE(enabled(d, IDC_MONSTER_ODDS));
        user.Click(IDC_MONSTER);
        user.PressEnter();
    });
    EXPECT_EQ(scripts("srace"),
              OnlyBits({BitOf(kRaces, IDC_FEDERATION), BitOf(kRaces, IDC_MONSTER)}))
        << "Federation and the monster";
}

TEST_F(MainDlgTest, AHullCheckboxEnablesItsOddsFieldAndKeepsItsNumber) {
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        user.Click(IDC_FRIGATE);
        EXPECT_FALSE(enabled(d, IDC_FRIGATE_ODDS));
        EXPECT_EQ(text(d, IDC_FRIGATE_ODDS), "80");
        user.Click(IDC_FRIGATE);
        EXPECT_TRUE(enabled(d, IDC_FRIGATE_ODDS));
        ASSERT_TRUE(user.Focus(IDC_BATTLESHIP_ODDS));
        user.PressDelete();
        user.TypeText("44");
        user.Click(IDC_BATTLESHIP);
        EXPECT_FALSE(enabled(d, IDC_BATTLESHIP_ODDS));
        EXPECT_EQ(text(d, IDC_BATTLESHIP_ODDS), "44");
        EXPECT_TRUE(enabled(d, IDC_DREADNOUGHT_ODDS)) << "only its own field";
        user.PressEnter();
    });
    EXPECT_EQ(scripts("hull"), std::to_string(8184 - 4096)) << "Battleship's bit 12 cleared";
    // 30, 44, 10, 0: Battleship's 44 in place of its default 10, stored all the same.
    EXPECT_EQ(scripts("hullpercentC"), "666654") << "its odds are stored all the same";
}

} // namespace
} // namespace qmtest
