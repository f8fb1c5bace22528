// The tests of a main dialog that stage what only our Linux stand-ins can, where both
// editions answer alike: a registry written whole, a write that fails at a chosen call.
#include "edition_under_test.h"

#include "tests/platform/seam/test_seam.h"

#include <cstdint>
#include <filesystem>

namespace qmtest {
namespace {

TEST_F(MainDlgTest, AFailedSaveIsReportedUnderTheProgramsTitleAndTheDialogStillCloses) {
    writeScripts({"rrace=1"});
    const std::string before = ReadBytes(scriptsPath());
    const INT_PTR result = run([&](CMainDlg& d) {
        platform::test::FailProfileWrite(1, ERROR_ACCESS_DENIED);
        ui::InputTo(d).Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "Error saving to scripts.ini; code 5.");
    EXPECT_EQ(host.Boxes()[0].caption, kProgramTitle);
    // scripts.ini's keys are written together: none of them is.
    EXPECT_EQ(ReadBytes(scriptsPath()), before);
    EXPECT_EQ(scripts("multiplier"), "<none>");
    EXPECT_EQ(scripts("rrace"), "1");
    EXPECT_FALSE(std::filesystem::exists(sfcPath())) << "not written after the failure";
}

TEST_F(MainDlgTest, AFailedLoadIsReportedAndLeavesTheConstructorsValues) {
    prefix.writeSystemReg("WINE REGISTRY Version 2\n");
    run([&](CMainDlg& d) {
        EXPECT_EQ(text(d, IDC_MULTIPLIER), "0");
        EXPECT_EQ(control(d, IDC_DIFFICULTY_SLIDER).pos, 0);
        EXPECT_EQ(control(d, IDC_AI_INTELLIGENCE).curSel, -1);
        for (const ui::ControlState& c : ui::StateOf(d).Controls()) {
            if (c.kind() == ui::ControlKind::CheckBox || c.kind() == ui::ControlKind::RadioButton) {
                EXPECT_EQ(c.check, BST_UNCHECKED) << c.id();
            }
        }
        for (int id = IDC_BATTLESHIP_ODDS; id <= IDC_MONSTER_ODDS; ++id) {
            EXPECT_EQ(text(d, id), "") << id;
            EXPECT_TRUE(enabled(d, id)) << id << ": the rules are not applied";
            EXPECT_EQ(control(d, id).limit, 3u) << "limited before the load";
        }
        EXPECT_EQ(ui::StateOf(d).FocusIndex(), -1);
        ASSERT_NE(d.GetSystemMenu(FALSE), nullptr);
        EXPECT_EQ(d.GetSystemMenu(FALSE)->Items().size(), 2u) << "added before the load";
        ui::InputTo(d).PressEsc();
    });
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "Error reading from scripts.ini; code 2.");
    EXPECT_EQ(host.Boxes()[0].caption, kProgramTitle);
    EXPECT_EQ(host.Boxes()[0].type, MB_OK);
}

// A scripts.ini that is there but cannot be read (larger than any settings file) is the
// read error, not the defaults shown as if the file held them.
TEST_F(MainDlgTest, AScriptsIniThatCannotBeReadIsAFailedLoadNotTheDefaults) {
    writeScripts({"multiplier=2.25"});
    std::filesystem::resize_file(scriptsPath(), (std::uintmax_t{64} << 20) + 1);
    run([&](CMainDlg& d) {
        EXPECT_EQ(text(d, IDC_MULTIPLIER), "0") << "nothing loaded";
        ui::InputTo(d).PressEsc();
    });
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "Error reading from scripts.ini; code 8.");
    EXPECT_EQ(host.Boxes()[0].caption, kProgramTitle);
}

} // namespace
} // namespace qmtest
