// The EAW main dialog's rules while it is open: race modes, the monster's odds, the hull
// table, the era buttons and the slider.
#include "eaw_fixture.h"

namespace qmtest {
namespace {

TEST_F(EawMainDlgTest, EachRaceModeKeepsItsOwnRacesAndARaceTickedInMixedLandsInSrace) {
    writeScripts({"type=0", "rrace=3", "srace=4"});
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        EXPECT_TRUE(checked(d, 1001) && checked(d, 1002));
        user.Click(1002);                      // Klingon off in Single
        ASSERT_TRUE(user.ChooseItem(1031, 0)); // "Mixed"
        EXPECT_FALSE(checked(d, 1001));
        EXPECT_TRUE(checked(d, 1003)) << "the Mixed set: Romulan";
        user.Click(1009);                      // Unaligned Pirates on in Mixed
        ASSERT_TRUE(user.ChooseItem(1031, 1)); // back to "Single"
        EXPECT_TRUE(checked(d, 1001));
        EXPECT_FALSE(checked(d, 1002));
        EXPECT_FALSE(checked(d, 1009));
        ASSERT_TRUE(user.ChooseItem(1031, 0));
        EXPECT_TRUE(checked(d, 1003) && checked(d, 1009));
        user.PressEnter();
    });
    EXPECT_EQ(scripts("type"), "1");
    EXPECT_EQ(scripts("rrace"), "1");
    EXPECT_EQ(scripts("srace"), "260");
    EXPECT_EQ(scripts("race"), "260");
}

TEST_F(EawMainDlgTest, TheMonsterOddsCountOnlyInMixedWithTheMonsterTicked) {
    writeScripts({"rrace=1", "srace=1"});
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        user.Click(1010);
        EXPECT_FALSE(enabled(d, 1048)) << "ticked in Single";
        user.ChooseItem(1031, 0);
        EXPECT_FALSE(enabled(d, 1048)) << "Mixed has its own races";
        user.Click(1010);
        EXPECT_TRUE(enabled(d, 1048));
        user.Click(1010);
        EXPECT_FALSE(enabled(d, 1048));
        user.Click(1010);
        user.PressEnter();
    });
    EXPECT_EQ(scripts("srace"), "513") << "the monster is bit 9";
}

TEST_F(EawMainDlgTest, AHullCheckboxEnablesItsOddsFieldAndKeepsItsNumber) {
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        user.Click(1028);
        EXPECT_FALSE(enabled(d, 1038));
        EXPECT_EQ(text(d, 1038), "10");
        EXPECT_TRUE(enabled(d, 1039)) << "only its own field";
        user.PressEnter();
    });
    EXPECT_EQ(scripts("hull"), std::to_string(8184 - 4096)) << "Battleship's bit 12 cleared";
    EXPECT_EQ(scripts("hullpercentC"), "657950") << "its odds are stored all the same";
}

TEST_F(EawMainDlgTest, ClickingAnEraButtonClearsTheOtherTwoAndChangesNothingElse) {
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        user.Click(1057);
        auto before = shown(d);
        user.Click(1058);
        auto after = shown(d);
        for (std::size_t i = 0; i < before.size(); ++i) {
            const int id = before[i].id;
            if (id == 1057 || id == 1058) {
                EXPECT_EQ(after[i].check, id == 1058 ? BST_CHECKED : BST_UNCHECKED) << id;
                after[i].check = before[i].check;
            }
            EXPECT_EQ(after[i], before[i]) << "control " << i << ", id " << id;
        }
        EXPECT_FALSE(checked(d, 1059));
        EXPECT_EQ(theSettings.GetEra(), 2) << "only OK stores it";
        user.PressEnter();
    });
    EXPECT_EQ(scripts("era"), "1");
}

TEST_F(EawMainDlgTest, TheSliderFollowsTheShownMultiplierWithinItsLimits) {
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
            ASSERT_TRUE(user.Scroll(1033, c.code, c.thumb));
            EXPECT_EQ(text(d, 1000), c.shown);
            user.PressEnter();
        });
    }
    EXPECT_EQ(scripts("multiplier"), "4.99");
}

} // namespace
} // namespace qmtest
