// The EAW main dialog's opening: the values it shows, from the files or their defaults, and
// a load that fails.
#include "eaw_fixture.h"

namespace qmtest {
namespace {

using namespace res::eaw;

const int kHullIds[] = {
    IDC_FRIGATE,       IDC_DESTROYER,         IDC_WAR_DESTROYER,       IDC_LIGHT_CRUISER,
    IDC_HEAVY_CRUISER, IDC_NEW_HEAVY_CRUISER, IDC_HEAVY_BATTLECRUISER, IDC_CARRIER,
    IDC_DREADNOUGHT,   IDC_BATTLESHIP};

TEST_F(MainDlgTest, WithoutScriptsIniTheDefaultsAreShown) {
    run([&](CMainDlg& d) {
        EXPECT_EQ(text(d, IDC_MULTIPLIER), "1.1");
        EXPECT_EQ(control(d, IDC_DIFFICULTY_SLIDER).pos, 10);
        EXPECT_EQ(control(d, IDC_AI_INTELLIGENCE).text, "Captain");
        EXPECT_EQ(text(d, IDC_RACE_MODE), "Single");
        for (const CheckboxBit& race : kRaces) {
            EXPECT_TRUE(checked(d, race.checkbox)) << race.checkbox;
        }
        for (int id : kHullIds) {
            EXPECT_TRUE(checked(d, id) && enabled(d, id)) << id;
        }
        const char* odds[] = {"10", "30", "20", "55", "45", "60", "65", "50", "70", "80", "10"};
        for (int id = IDC_BATTLESHIP_ODDS; id <= IDC_MONSTER_ODDS; ++id) {
            EXPECT_EQ(text(d, id), odds[id - IDC_BATTLESHIP_ODDS]) << id;
            EXPECT_EQ(control(d, id).limit, 3u) << id;
            EXPECT_EQ(enabled(d, id), id != IDC_MONSTER_ODDS) << id;
        }
        EXPECT_EQ(d.GetCheckedRadioButton(IDC_ERA_EARLY, IDC_ERA_LATE), IDC_ERA_LATE) << "Late";
        EXPECT_FALSE(checked(d, IDC_ERA_EARLY) || checked(d, IDC_ERA_MIDDLE));
        EXPECT_TRUE(checked(d, IDC_FORCE_ERA_CREATED));
        EXPECT_EQ(d.m_enhancedShiplist, 0);
        EXPECT_EQ(d.FocusId(), IDC_DIFFICULTY_SLIDER) << "the first control with a tab stop";
        ui::InputTo(d).PressEsc();
    });
    EXPECT_EQ(theSettings.GetRaces(), 1023) << "the shown races, bits 0 to 9";
    EXPECT_FALSE(std::filesystem::exists(scriptsPath()));
}

TEST_F(MainDlgTest, EveryEraOtherThanEarlyAndMiddleShowsAsLate) {
    const struct {
        const char* era;
        int radio;
    } cases[] = {{"0", IDC_ERA_EARLY}, {"1", IDC_ERA_MIDDLE}, {"2", IDC_ERA_LATE},
                 {"3", IDC_ERA_LATE},  {"4", IDC_ERA_LATE},   {"-1", IDC_ERA_LATE},
                 {"7", IDC_ERA_LATE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.era);
        runOn({std::string("era=") + c.era}, [&](CMainDlg& d) {
            for (int id = IDC_ERA_EARLY; id <= IDC_ERA_LATE; ++id) {
                EXPECT_EQ(checked(d, id), id == c.radio) << id;
            }
            ui::InputTo(d).PressEsc();
        });
    }
}

TEST_F(MainDlgTest, BitsEightAndNineAreTheUnalignedPiratesAndTheMonster) {
    writeScripts({"type=0", "rrace=1792"}); // bits 8, 9 and 10
    run([&](CMainDlg& d) {
        for (const CheckboxBit& race : kRaces) {
            EXPECT_EQ(checked(d, race.checkbox), race.bit >= 8) << race.checkbox;
        }
        EXPECT_FALSE(enabled(d, IDC_MONSTER_ODDS)) << "the monster's odds count in Mixed only";
        ui::InputTo(d).PressEnter();
    });
    EXPECT_EQ(scripts("rrace"), "768") << "bit 10 is no race of this edition";
}

TEST_F(MainDlgTest, StoredValuesShowInTheirControls) {
    writeScripts({"multiplier=2.5", "type=1", "srace=513", "hull=40", "hullpercentA=200",
                  "hullpercentC=2752512", "ModSupport=8"});
    WriteBytes(sfcPath(), "[UI]\r\nUIType=2\r\n");
    run([&](CMainDlg& d) {
        EXPECT_EQ(text(d, IDC_MULTIPLIER), "2.5");
        EXPECT_EQ(control(d, IDC_DIFFICULTY_SLIDER).pos, 150);
        EXPECT_EQ(text(d, IDC_RACE_MODE), "Mixed");
        EXPECT_TRUE(checked(d, IDC_FEDERATION));
        EXPECT_TRUE(checked(d, IDC_MONSTER));
        EXPECT_FALSE(checked(d, IDC_KLINGON));
        EXPECT_TRUE(enabled(d, IDC_MONSTER_ODDS)) << "the monster in Mixed mode";
        EXPECT_EQ(text(d, IDC_MONSTER_ODDS), "42");
        EXPECT_EQ(text(d, IDC_FRIGATE_ODDS), "-56") << "odds are signed 8-bit values";
        for (int id : kHullIds) {
            EXPECT_EQ(checked(d, id), id == IDC_FRIGATE || id == IDC_WAR_DESTROYER)
                << "hull bits 3 and 5: " << id;
            EXPECT_TRUE(enabled(d, id)) << "no option takes the hull table away";
        }
        EXPECT_TRUE(enabled(d, IDC_FRIGATE_ODDS));
        EXPECT_FALSE(enabled(d, IDC_DESTROYER_ODDS));
        EXPECT_TRUE(enabled(d, IDC_WAR_DESTROYER_ODDS));
        EXPECT_EQ(control(d, IDC_AI_INTELLIGENCE).text, "Admiral");
        EXPECT_FALSE(checked(d, IDC_FORCE_ERA_CREATED));
        EXPECT_EQ(d.m_enhancedShiplist, 1) << "carried without a control";
        ui::InputTo(d).PressEsc();
    });
}

} // namespace
} // namespace qmtest
