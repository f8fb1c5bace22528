#include "main_dlg_fixture.h"

namespace qmtest {
namespace {

const int kRaceIds[] = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009,
                        1010, 1049, 1050, 1051, 1052, 1053, 1054, 1055, 1056};
const int kHullIds[] = {1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028};

TEST_F(MainDlgTest, WithoutSettingsFilesTheDefaultsAreShown) {
    run([&](CMainDlg& d) {
        EXPECT_EQ(text(d, 1000), "1.1");
        EXPECT_EQ(control(d, 1033).pos, 10);
        EXPECT_EQ(text(d, 1031), "Single");
        EXPECT_EQ(control(d, 1034).curSel, 0);
        for (int id : kRaceIds) {
            EXPECT_TRUE(checked(d, id)) << id;
        }
        for (int id : kHullIds) {
            EXPECT_TRUE(checked(d, id)) << id;
            EXPECT_TRUE(enabled(d, id)) << id;
        }
        const char* odds[] = {"10", "30", "20", "55", "45", "60", "65", "50", "70", "80", "10"};
        for (int id = 1038; id <= 1048; ++id) {
            EXPECT_EQ(text(d, id), odds[id - 1038]) << id;
        }
        for (int id = 1038; id <= 1047; ++id) {
            EXPECT_TRUE(enabled(d, id)) << id;
        }
        EXPECT_FALSE(enabled(d, 1048)) << "the monster's odds only count in Mixed";
        EXPECT_TRUE(checked(d, 1101));
        EXPECT_TRUE(checked(d, 1102));
        EXPECT_FALSE(checked(d, 1103));
        EXPECT_TRUE(checked(d, 1104));
        EXPECT_FALSE(enabled(d, 1576));
        EXPECT_EQ(d.GetCheckedRadioButton(1200, 1204), 1204);
        EXPECT_EQ(d.GetCheckedRadioButton(1116, 1119), 1117);
        EXPECT_EQ(d.FocusId(), 1033) << "the first control with a tab stop";
        for (int id = 1038; id <= 1048; ++id) {
            EXPECT_EQ(control(d, id).limit, 3u) << id;
        }
        ui::InputTo(d).PressEsc();
    });
}

TEST_F(MainDlgTest, TheStoredMultiplierSetsFieldAndSlider) {
    const struct {
        const char* stored;
        const char* shown;
        int position;
    } cases[] = {
        {"1.1", "1.1", 10},
        {"1.29", "1.29", 28},
        {"0.57", "0.57", -43},
        {"0.99", "0.99", 0},
        {"1.01", "1.01", 0},
        {"5", "5", 200},
        {"0.1", "0.1", -50},
        {"3.00", "3", 200},
        // Beyond the float range: the nearest end of the slider, never "inf".
        {"1e39", "3", 200},
        {"-1e39", "0.5", -50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        theSettings = CMissionSettings{};
        writeScripts({(std::string("multiplier=") + c.stored).c_str()});
        CMainDlg d;
        host.Then([&](CDialog&) {
            EXPECT_EQ(text(d, 1000), c.shown);
            EXPECT_EQ(control(d, 1033).pos, c.position);
            EXPECT_EQ(control(d, 1033).rangeMin, -50);
            EXPECT_EQ(control(d, 1033).rangeMax, 200);
            EXPECT_EQ(control(d, 1033).lineSize, 1);
            EXPECT_EQ(control(d, 1033).pageSize, 10);
            ui::InputTo(d).Click(IDCANCEL);
        });
        EXPECT_EQ(d.DoModal(), IDCANCEL);
    }
}

TEST_F(MainDlgTest, AnInfiniteMultiplierIsKeptAtTheSliderEndAndSavedAsANumber) {
    writeScripts({"multiplier=1e39"});
    EXPECT_EQ(run([&](CMainDlg& d) { ui::InputTo(d).PressEnter(); }), IDOK);
    EXPECT_EQ(scripts("multiplier"), "3.00");
}

TEST_F(MainDlgTest, StoredValuesShowInTheirControls) {
    writeScripts({"type=1", "rrace=1", "srace=131073", "hull=40", "era=2", "X1EraSettings=3",
                  "hullpercentA=200", "ModSupport=8"});
    WriteBytes(sfcPath(), "[UI]\r\nUIType=2\r\n");
    run([&](CMainDlg& d) {
        EXPECT_EQ(text(d, 1031), "Mixed");
        EXPECT_TRUE(checked(d, 1001));
        EXPECT_TRUE(checked(d, 1010)) << "bit 17, the monster, of the Mixed set";
        EXPECT_FALSE(checked(d, 1002));
        EXPECT_EQ(text(d, 1047), "-56") << "odds are signed 8-bit values";
        EXPECT_EQ(text(d, 1046), "0");
        EXPECT_EQ(control(d, 1034).text, "Admiral");
        EXPECT_EQ(d.GetCheckedRadioButton(1200, 1204), 1202);
        EXPECT_EQ(d.GetCheckedRadioButton(1116, 1119), 1119);
        // The enhanced shiplist settings are in use: the hull table gives way.
        EXPECT_TRUE(checked(d, 1103));
        EXPECT_TRUE(enabled(d, 1576));
        for (int id : kHullIds) {
            EXPECT_FALSE(enabled(d, id)) << id;
        }
        for (int id = 1038; id <= 1047; ++id) {
            EXPECT_FALSE(enabled(d, id)) << id;
        }
        EXPECT_TRUE(checked(d, 1021)) << "hull bit 5 keeps its tick while disabled";
        EXPECT_TRUE(enabled(d, 1048)) << "the monster in Mixed mode";
        ui::InputTo(d).PressEsc();
    });
}

TEST_F(MainDlgTest, EraAndLateYearsOutsideTheirValuesShowTheirFallbacks) {
    const struct {
        const char* era;
        const char* lateYears;
        int eraRadio;
        int lateYearsRadio;
    } cases[] = {
        {"7", "9", 1204, 1117}, {"-1", "1", 1204, 1117}, {"0", "0", 1200, 1116},
        {"3", "2", 1203, 1118}, {"4", "-3", 1204, 1117},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.era);
        theSettings = CMissionSettings{};
        writeScripts({(std::string("era=") + c.era).c_str(),
                      (std::string("X1EraSettings=") + c.lateYears).c_str()});
        CMainDlg d;
        host.Then([&](CDialog&) {
            EXPECT_EQ(d.GetCheckedRadioButton(1200, 1204), c.eraRadio);
            EXPECT_EQ(d.GetCheckedRadioButton(1116, 1119), c.lateYearsRadio);
            int checkedEra = 0;
            for (int id = 1200; id <= 1204; ++id) {
                checkedEra += checked(d, id) ? 1 : 0;
            }
            EXPECT_EQ(checkedEra, 1);
            ui::InputTo(d).PressEsc();
        });
        d.DoModal();
    }
}

TEST_F(MainDlgTest, ATypeWhoseLowByteIsZeroShowsSingleAndUsesTheSingleSet) {
    writeScripts({"type=256", "rrace=2", "srace=1"});
    run([&](CMainDlg& d) {
        EXPECT_EQ(text(d, 1031), "Single");
        EXPECT_TRUE(checked(d, 1002));
        EXPECT_FALSE(checked(d, 1001));
        ui::InputTo(d).PressEnter();
    });
    EXPECT_EQ(scripts("type"), "0");
    EXPECT_EQ(scripts("rrace"), "2");
    EXPECT_EQ(scripts("srace"), "1");
}

TEST_F(MainDlgTest, AFullRaceSetComesBackAsTheEighteenRaceBits) {
    writeScripts({"rrace=-1"});
    run([&](CMainDlg& d) {
        for (int id : kRaceIds) {
            EXPECT_TRUE(checked(d, id)) << id;
        }
        EXPECT_EQ(theSettings.GetRaces(), (1 << 18) - 1);
        ui::InputTo(d).PressEnter();
    });
    EXPECT_EQ(scripts("rrace"), "262143");
    EXPECT_EQ(scripts("srace"), "-1") << "the other mode's set is untouched";
}

} // namespace
} // namespace qmtest
