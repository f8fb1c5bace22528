/*
 * Checks what the OP main dialog shows for given settings files, and in some tests what Enter then
 * writes back. The files are written before the dialog runs, because it loads them as it opens;
 * the callback then looks at the controls while the dialog is open and must close it with Esc,
 * Cancel or Enter. Tests that open one dialog per case reset the shared theSettings first, so that
 * no case sees the values of the one before.
 */
#include "main_dlg_fixture.h"
#include "tests/support/edition_handed.h"

namespace qmtest {
namespace {

using namespace res::op;

// Used to visit every race box, not to find bits: the order differs from that of kRaces, where
// Gorn is bit 5 and not 3.
const int kRaceIds[] = {
    IDC_FEDERATION,
    IDC_KLINGON,
    IDC_ROMULAN,
    IDC_GORN,
    IDC_LYRAN,
    IDC_HYDRAN,
    IDC_MIRAK,
    IDC_ISC,
    IDC_UNALIGNED_PIRATES,
    IDC_MONSTER,
    IDC_ORION_CARTEL,
    IDC_HOUSE_OF_KORGATH,
    IDC_PRIME_INDUSTRIES,
    IDC_TIGER_HEART_CARTEL,
    IDC_BEAST_RAIDERS,
    IDC_SYNDICATE,
    IDC_WYLDEFIRE_COMBINE,
    IDC_CAMBORO,
};
const int kHullIds[] = {
    IDC_FRIGATE,       IDC_DESTROYER,         IDC_WAR_DESTROYER,       IDC_LIGHT_CRUISER,
    IDC_HEAVY_CRUISER, IDC_NEW_HEAVY_CRUISER, IDC_HEAVY_BATTLECRUISER, IDC_CARRIER,
    IDC_DREADNOUGHT,   IDC_BATTLESHIP,
};

// These are the values for missing files, which are not those of Reset Defaults: the multiplier is
// 1.1 and not 1.7, and Force Era Created is ticked.
TEST_F(MainDlgTest, WithoutSettingsFilesTheDefaultsAreShown) {
    run([&](CMainDlg& d) {
        EXPECT_EQ(text(d, IDC_MULTIPLIER), "1.1");
        EXPECT_EQ(control(d, IDC_DIFFICULTY_SLIDER).pos, 10);
        EXPECT_EQ(text(d, IDC_RACE_MODE), "Single");
        EXPECT_EQ(control(d, IDC_AI_INTELLIGENCE).curSel, 0);
        for (int id : kRaceIds) {
            EXPECT_TRUE(checked(d, id)) << id;
        }
        for (int id : kHullIds) {
            EXPECT_TRUE(checked(d, id)) << id;
            EXPECT_TRUE(enabled(d, id)) << id;
        }
        // The ids run from Battleship down to Frigate with the monster last, the reverse of the
        // settings' odds indexes, where Frigate is 0. The loops rely on these ids being
        // consecutive.
        const char* odds[] = {"10", "30", "20", "55", "45", "60", "65", "50", "70", "80", "10"};
        for (int id = IDC_BATTLESHIP_ODDS; id <= IDC_MONSTER_ODDS; ++id) {
            EXPECT_EQ(text(d, id), odds[id - IDC_BATTLESHIP_ODDS]) << id;
        }
        for (int id = IDC_BATTLESHIP_ODDS; id <= IDC_FRIGATE_ODDS; ++id) {
            EXPECT_TRUE(enabled(d, id)) << id;
        }
        EXPECT_FALSE(enabled(d, IDC_MONSTER_ODDS)) << "the monster's odds only count in Mixed";
        EXPECT_TRUE(checked(d, IDC_X1_ODDS_BOOST));
        EXPECT_TRUE(checked(d, IDC_FIGHTER_LOADOUTS));
        EXPECT_FALSE(checked(d, IDC_ENHANCED_SHIPLIST));
        EXPECT_TRUE(checked(d, IDC_FORCE_ERA_CREATED));
        EXPECT_FALSE(enabled(d, IDC_ENHANCED_SHIPLIST_OPTIONS));
        EXPECT_EQ(d.GetCheckedRadioButton(IDC_ERA_EARLY, IDC_ERA_USE_GAMES), IDC_ERA_USE_GAMES);
        EXPECT_EQ(d.GetCheckedRadioButton(IDC_X1_NONE, IDC_X1_ADVANCED_ERA), IDC_X1_GENERATE);
        EXPECT_EQ(d.FocusId(), IDC_DIFFICULTY_SLIDER) << "the first control with a tab stop";
        for (int id = IDC_BATTLESHIP_ODDS; id <= IDC_MONSTER_ODDS; ++id) {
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
        qmtest::ResetTheSettings();
        writeScripts({(std::string("multiplier=") + c.stored).c_str()});
        CMainDlg d;
        host.Then([&](CDialog&) {
            EXPECT_EQ(text(d, IDC_MULTIPLIER), c.shown);
            EXPECT_EQ(control(d, IDC_DIFFICULTY_SLIDER).pos, c.position);
            // The ends stand for the multipliers 0.5 and 3.0.
            EXPECT_EQ(control(d, IDC_DIFFICULTY_SLIDER).rangeMin, -50);
            EXPECT_EQ(control(d, IDC_DIFFICULTY_SLIDER).rangeMax, 200);
            EXPECT_EQ(control(d, IDC_DIFFICULTY_SLIDER).lineSize, 1);
            EXPECT_EQ(control(d, IDC_DIFFICULTY_SLIDER).pageSize, 10);
            ui::InputTo(d).Click(IDCANCEL);
        });
        EXPECT_EQ(d.DoModal(), IDCANCEL);
    }
}

// 1e39 does not fit in a float. The dialog replaces it with 3 when it opens, so OK writes a number
// that can be read again.
TEST_F(MainDlgTest, AnInfiniteMultiplierIsKeptAtTheSliderEndAndSavedAsANumber) {
    writeScripts({"multiplier=1e39"});
    EXPECT_EQ(run([&](CMainDlg& d) { ui::InputTo(d).PressEnter(); }), IDOK);
    EXPECT_EQ(scripts("multiplier"), "3.00");
}

TEST_F(MainDlgTest, StoredValuesShowInTheirControls) {
    // srace=131073 is bits 0 and 17, the Federation and the monster, while rrace has the
    // Federation alone: a ticked monster proves that the Mixed set is shown. hull=40 is bits 3 and
    // 5, Frigate and War Destroyer, and ModSupport=8 is bit 3, the enhanced shiplist.
    writeScripts({"type=1", "rrace=1", "srace=131073", "hull=40", "era=2", "X1EraSettings=3",
                  "hullpercentA=200", "ModSupport=8"});
    WriteBytes(sfcPath(), "[UI]\r\nUIType=2\r\n");
    run([&](CMainDlg& d) {
        EXPECT_EQ(text(d, IDC_RACE_MODE), "Mixed");
        EXPECT_TRUE(checked(d, IDC_FEDERATION));
        EXPECT_TRUE(checked(d, IDC_MONSTER)) << "bit 17, the monster, of the Mixed set";
        EXPECT_FALSE(checked(d, IDC_KLINGON));
        EXPECT_EQ(text(d, IDC_FRIGATE_ODDS), "-56") << "odds are signed 8-bit values";
        // 200 fills only the lowest byte of hullpercentA, so the next three odds are 0.
        EXPECT_EQ(text(d, IDC_DESTROYER_ODDS), "0");
        EXPECT_EQ(control(d, IDC_AI_INTELLIGENCE).text, "Admiral");
        EXPECT_EQ(d.GetCheckedRadioButton(IDC_ERA_EARLY, IDC_ERA_USE_GAMES), IDC_ERA_LATE);
        EXPECT_EQ(d.GetCheckedRadioButton(IDC_X1_NONE, IDC_X1_ADVANCED_ERA), IDC_X1_ADVANCED_ERA);
        // The enhanced shiplist settings are in use: the hull table gives way.
        EXPECT_TRUE(checked(d, IDC_ENHANCED_SHIPLIST));
        EXPECT_TRUE(enabled(d, IDC_ENHANCED_SHIPLIST_OPTIONS));
        for (int id : kHullIds) {
            EXPECT_FALSE(enabled(d, id)) << id;
        }
        for (int id = IDC_BATTLESHIP_ODDS; id <= IDC_FRIGATE_ODDS; ++id) {
            EXPECT_FALSE(enabled(d, id)) << id;
        }
        EXPECT_TRUE(checked(d, IDC_WAR_DESTROYER)) << "hull bit 5 keeps its tick while disabled";
        // The monster's odds do not belong to the hull table: they stay enabled with the enhanced
        // shiplist on, as long as the mode is Mixed and the monster is ticked.
        EXPECT_TRUE(enabled(d, IDC_MONSTER_ODDS)) << "the monster in Mixed mode";
        ui::InputTo(d).PressEsc();
    });
}

// An era outside 0 to 4 shows as Use Game's, and a late years value outside 0 to 3 as Generate.
// The 1 in the second case is no fallback but Generate's own number.
TEST_F(MainDlgTest, EraAndLateYearsOutsideTheirValuesShowTheirFallbacks) {
    const struct {
        const char* era;
        const char* lateYears;
        int eraRadio;
        int lateYearsRadio;
    } cases[] = {
        {"7", "9", IDC_ERA_USE_GAMES, IDC_X1_GENERATE},
        {"-1", "1", IDC_ERA_USE_GAMES, IDC_X1_GENERATE},
        {"0", "0", IDC_ERA_EARLY, IDC_X1_NONE},
        {"3", "2", IDC_ERA_ADVANCED, IDC_X1_LATE_ERA},
        {"4", "-3", IDC_ERA_USE_GAMES, IDC_X1_GENERATE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.era);
        qmtest::ResetTheSettings();
        writeScripts({(std::string("era=") + c.era).c_str(),
                      (std::string("X1EraSettings=") + c.lateYears).c_str()});
        CMainDlg d;
        host.Then([&](CDialog&) {
            EXPECT_EQ(d.GetCheckedRadioButton(IDC_ERA_EARLY, IDC_ERA_USE_GAMES), c.eraRadio);
            EXPECT_EQ(d.GetCheckedRadioButton(IDC_X1_NONE, IDC_X1_ADVANCED_ERA), c.lateYearsRadio);
            // GetCheckedRadioButton stops at the first ticked button, so a second one would go
            // unseen without this count.
            int checkedEra = 0;
            for (int id = IDC_ERA_EARLY; id <= IDC_ERA_USE_GAMES; ++id) {
                checkedEra += checked(d, id) ? 1 : 0;
            }
            EXPECT_EQ(checkedEra, 1);
            ui::InputTo(d).PressEsc();
        });
        d.DoModal();
    }
}

// 256 is 0x100, whose low byte is 0. The sets differ, Klingon in rrace and Federation in srace, so
// the boxes tell which one is in use; OK then stores a plain 0 for the type.
TEST_F(MainDlgTest, ATypeWhoseLowByteIsZeroShowsSingleAndUsesTheSingleSet) {
    writeScripts({"type=256", "rrace=2", "srace=1"});
    run([&](CMainDlg& d) {
        EXPECT_EQ(text(d, IDC_RACE_MODE), "Single");
        EXPECT_TRUE(checked(d, IDC_KLINGON));
        EXPECT_FALSE(checked(d, IDC_FEDERATION));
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
        // Eighteen bits make 262143. The bits of -1 above the last race are gone before OK is
        // pressed.
        EXPECT_EQ(theSettings.GetRaces(), (1 << 18) - 1);
        ui::InputTo(d).PressEnter();
    });
    EXPECT_EQ(scripts("rrace"), "262143");
    // OK writes back only the set of the mode shown, here Single.
    EXPECT_EQ(scripts("srace"), "-1") << "the other mode's set is untouched";
}

} // namespace
} // namespace qmtest
