// The EAW main dialog's opening: the values it shows, from the files or their defaults, and
// a load that fails.
#include "eaw_fixture.h"

namespace qmtest {
namespace {

const int kHullIds[] = {1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028};

TEST_F(EawMainDlgTest, WithoutScriptsIniTheDefaultsAreShown) {
    run([&](CMainDlg& d) {
        EXPECT_EQ(text(d, 1000), "1.1");
        EXPECT_EQ(control(d, 1033).pos, 10);
        EXPECT_EQ(control(d, 1034).text, "Captain");
        EXPECT_EQ(text(d, 1031), "Single");
        for (const CheckboxBit& race : kEawRaces) {
            EXPECT_TRUE(checked(d, race.checkbox)) << race.checkbox;
        }
        for (int id : kHullIds) {
            EXPECT_TRUE(checked(d, id) && enabled(d, id)) << id;
        }
        const char* odds[] = {"10", "30", "20", "55", "45", "60", "65", "50", "70", "80", "10"};
        for (int id = 1038; id <= 1048; ++id) {
            EXPECT_EQ(text(d, id), odds[id - 1038]) << id;
            EXPECT_EQ(control(d, id).limit, 3u) << id;
            EXPECT_EQ(enabled(d, id), id != 1048) << id;
        }
        EXPECT_EQ(d.GetCheckedRadioButton(1057, 1059), 1059) << "Late";
        EXPECT_FALSE(checked(d, 1057) || checked(d, 1058));
        EXPECT_TRUE(checked(d, 1060));
        EXPECT_EQ(d.m_enhancedShiplist, 0);
        EXPECT_EQ(d.FocusId(), 1033) << "the first control with a tab stop";
        ui::InputTo(d).PressEsc();
    });
    EXPECT_EQ(theSettings.GetRaces(), 1023) << "the shown races, bits 0 to 9";
    EXPECT_FALSE(std::filesystem::exists(scriptsPath()));
}

TEST_F(EawMainDlgTest, EveryEraOtherThanEarlyAndMiddleShowsAsLate) {
    const struct {
        const char* era;
        int radio;
    } cases[] = {{"0", 1057}, {"1", 1058},  {"2", 1059}, {"3", 1059},
                 {"4", 1059}, {"-1", 1059}, {"7", 1059}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.era);
        runOn({std::string("era=") + c.era}, [&](CMainDlg& d) {
            for (int id = 1057; id <= 1059; ++id) {
                EXPECT_EQ(checked(d, id), id == c.radio) << id;
            }
            ui::InputTo(d).PressEsc();
        });
    }
}

TEST_F(EawMainDlgTest, BitsEightAndNineAreTheUnalignedPiratesAndTheMonster) {
    writeScripts({"type=0", "rrace=1792"}); // bits 8, 9 and 10
    run([&](CMainDlg& d) {
        for (const CheckboxBit& race : kEawRaces) {
            EXPECT_EQ(checked(d, race.checkbox), race.bit >= 8) << race.checkbox;
        }
        EXPECT_FALSE(enabled(d, 1048)) << "the monster's odds count in Mixed only";
        ui::InputTo(d).PressEnter();
    });
    EXPECT_EQ(scripts("rrace"), "768") << "bit 10 is no race of this edition";
}

TEST_F(EawMainDlgTest, StoredValuesShowInTheirControls) {
    writeScripts({"multiplier=2.5", "type=1", "srace=513", "hull=40", "hullpercentA=200",
                  "hullpercentC=2752512", "ModSupport=8"});
    WriteBytes(sfcPath(), "[UI]\r\nUIType=2\r\n");
    run([&](CMainDlg& d) {
        EXPECT_EQ(text(d, 1000), "2.5");
        EXPECT_EQ(control(d, 1033).pos, 150);
        EXPECT_EQ(text(d, 1031), "Mixed");
        EXPECT_TRUE(checked(d, 1001));
        EXPECT_TRUE(checked(d, 1010));
        EXPECT_FALSE(checked(d, 1002));
        EXPECT_TRUE(enabled(d, 1048)) << "the monster in Mixed mode";
        EXPECT_EQ(text(d, 1048), "42");
        EXPECT_EQ(text(d, 1047), "-56") << "odds are signed 8-bit values";
        for (int id : kHullIds) {
            EXPECT_EQ(checked(d, id), id == 1019 || id == 1021) << "hull bits 3 and 5: " << id;
            EXPECT_TRUE(enabled(d, id)) << "no option takes the hull table away";
        }
        EXPECT_TRUE(enabled(d, 1047));
        EXPECT_FALSE(enabled(d, 1046));
        EXPECT_TRUE(enabled(d, 1045));
        EXPECT_EQ(control(d, 1034).text, "Admiral");
        EXPECT_FALSE(checked(d, 1060));
        EXPECT_EQ(d.m_enhancedShiplist, 1) << "carried without a control";
        ui::InputTo(d).PressEsc();
    });
}

} // namespace
} // namespace qmtest
