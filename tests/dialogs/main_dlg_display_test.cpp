/*
 * Checks what the main dialog shows when it opens on given stored settings, and for some unusual
 * values what OK writes back. A test writes the settings files, then runs the dialog with a
 * callback that inspects the controls and closes it by Enter, Esc or Cancel. Where one test opens
 * several dialogs, it resets theSettings before each, because that record outlives the dialog. The
 * last two tests make the load itself fail and check what is left on screen and which messages
 * appear.
 */
#include "main_dlg_fixture.h"

#include "platform/test_seam.h"

namespace qmtest {
namespace {

// The position in this list is not the race's bit: 1010 stands tenth but is bit 17, the monster.
const int kRaceIds[] = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009,
                        1010, 1049, 1050, 1051, 1052, 1053, 1054, 1055, 1056};
const int kHullIds[] = {1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028};

// With no files written, what shows comes from the defaults. The multiplier 1.1 puts the slider at
// 10, its hundredths above 1.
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
        // Listed by control id, which runs against the odds index for the hulls: 1047 shows index
        // 0 and 1038 index 9. The last entry, 1048, is the monster's.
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
        // Field 1576 is open only while box 1103 is ticked.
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
    // The slider position is (multiplier - 1) * 100 in float, cut toward zero and then held to -50
    // to 200. So 1.29, slightly less as a float, gives 28, and both 0.99 and 1.01 give 0. The
    // field is not held to the slider's range: 5 still shows as 5 with the slider at 200, and 0.1
    // with it at -50.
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
        // Values loaded by the case before would otherwise still be in the shared record.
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

// The value 1e39 overflows float to infinity. It is replaced by the slider's upper end when shown,
// so OK saves 3.00 and the file gets an ordinary number.
TEST_F(MainDlgTest, AnInfiniteMultiplierIsKeptAtTheSliderEndAndSavedAsANumber) {
    writeScripts({"multiplier=1e39"});
    EXPECT_EQ(run([&](CMainDlg& d) { ui::InputTo(d).PressEnter(); }), IDOK);
    EXPECT_EQ(scripts("multiplier"), "3.00");
}

TEST_F(MainDlgTest, StoredValuesShowInTheirControls) {
    // Type 1 selects the Mixed set, srace: 131073 is 2^17 + 1, bits 17 and 0. Both sets hold bit
    // 0, so it is the monster's tick that tells them apart. Hull 40 is bits 3 and 5, and
    // ModSupport 8 ticks box 1103.
    writeScripts({"type=1", "rrace=1", "srace=131073", "hull=40", "era=2", "X1EraSettings=3",
                  "hullpercentA=200", "ModSupport=8"});
    WriteBytes(sfcPath(), "[UI]\r\nUIType=2\r\n");
    run([&](CMainDlg& d) {
        EXPECT_EQ(text(d, 1031), "Mixed");
        EXPECT_TRUE(checked(d, 1001));
        EXPECT_TRUE(checked(d, 1010)) << "bit 17, the monster, of the Mixed set";
        EXPECT_FALSE(checked(d, 1002));
        // The low byte of hullpercentA is 200, which as a signed byte is 200 - 256 = -56. The next
        // byte is 0 and shows in 1046.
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

// An era outside 0 to 4 falls back to the last button, 1204, and late years outside 0 to 3 to the
// second, 1117. Values within range select the first button's id plus the value, so era 3 gives
// 1203.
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
            // GetCheckedRadioButton reports only the first checked button of its range, so the
            // ticks are counted to make sure no second one is set.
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

// 256 is 0x100, so its low byte is 0 and the mode is Single. The race ticks therefore come from
// rrace, where 2 is bit 1, control 1002; srace would have ticked 1001. OK writes the type back as
// plain 0 and leaves both race sets as they were.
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

// The stored -1 has all 32 bits set, but the record already holds just the low 18 while the dialog
// is open: 2^18 - 1 = 262143. The file gets that number on OK.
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

// The registry file has a header but no entry for the game, so the load fails with code 2. Work
// done before the load, such as the text limits and the About item, is still in place. Work that
// follows it is missing: no values are shown, no enabling rules run and no control gets the focus.
TEST_F(MainDlgTest, AFailedLoadIsReportedAndLeavesTheConstructorsValues) {
    prefix.writeSystemReg("WINE REGISTRY Version 2\n");
    run([&](CMainDlg& d) {
        EXPECT_EQ(text(d, 1000), "0");
        EXPECT_EQ(control(d, 1033).pos, 0);
        EXPECT_EQ(control(d, 1034).curSel, -1);
        for (const ui::ControlState& c : ui::StateOf(d).Controls()) {
            if (c.kind() == ui::ControlKind::CheckBox || c.kind() == ui::ControlKind::RadioButton) {
                EXPECT_EQ(c.check, BST_UNCHECKED) << c.id();
            }
        }
        for (int id = 1038; id <= 1048; ++id) {
            EXPECT_EQ(text(d, id), "") << id;
            EXPECT_TRUE(enabled(d, id)) << id;
            EXPECT_EQ(control(d, id).limit, 3u) << "limited before the load";
        }
        EXPECT_TRUE(enabled(d, 1576)) << "the rules are not applied";
        EXPECT_EQ(ui::StateOf(d).FocusIndex(), -1);
        ASSERT_NE(d.GetSystemMenu(FALSE), nullptr);
        EXPECT_EQ(d.GetSystemMenu(FALSE)->Items().size(), 2u) << "added before the load";
        ui::InputTo(d).PressEsc();
    });
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "Error reading from scripts.ini; code 2.");
    EXPECT_EQ(host.Boxes()[0].caption, "QuellmarkOP");
    EXPECT_EQ(host.Boxes()[0].type, MB_OK);
}

// OK on a dialog whose load failed tries to save, reports that failure, then reports that no race
// is ticked and stays open. With the message from opening that makes three boxes, and Esc is
// needed to end the dialog.
TEST_F(MainDlgTest, AfterAFailedLoadOKReportsTheSaveAndTheMissingRace) {
    prefix.writeSystemReg("");
    const INT_PTR result = run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        user.PressEnter();
        EXPECT_FALSE(ui::StateOf(d).IsEnded());
        user.PressEsc();
    });
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(host.Boxes().size(), 3u);
    // A result of 0 from rfind with start 0 means the text begins with this prefix; the code after
    // it is left open.
    EXPECT_EQ(host.Boxes()[1].text.rfind("Error saving to scripts.ini; code ", 0), 0u);
    EXPECT_EQ(host.Boxes()[2].text, "You must select at least one race to continue.");
    EXPECT_FALSE(std::filesystem::exists(scriptsPath()));
}

} // namespace
} // namespace qmtest
