// The tests of the enhanced shiplist dialog that stage what only our Linux stand-ins can: a
// registry written whole, a write that fails at a chosen call, and the exact bytes our writer
// leaves.
#include "enhanced_shiplist_fixture.h"

#include "tests/platform/seam/test_seam.h"

namespace qmtest {
namespace {

using namespace res::op;

TEST_F(EnhancedShiplistTest, AfterAFailedLoadOKStoresWhatTheDialogShows) {
    // The game is registered again by the time the user presses OK.
    writeScripts({"EnhHull=-1", "EnhRoles=-1", "EnhhullpercentC=5"});
    platform::test::FailRegistryOpenAt(1, ERROR_FILE_NOT_FOUND);
    const INT_PTR result =
        runEnhanced([&](CEnhancedShiplistDlg& d) { ui::InputTo(d).PressEnter(); });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(host.Boxes().size(), 1u) << "the load's box only";
    EXPECT_EQ(scripts("EnhHull"), "0");
    EXPECT_EQ(scripts("EnhRoles"), "0");
    EXPECT_EQ(scripts("EnhProductionAvailability"), "-1");
    for (const char* key : {"EnhhullpercentA", "EnhhullpercentB", "EnhhullpercentC",
                            "EnhhullpercentD", "EnhhullpercentE"}) {
        EXPECT_EQ(scripts(key), "0") << key;
    }
}

TEST_F(EnhancedShiplistTest, WithTheGameNotFoundOKReportsTheSaveToo) {
    prefix.writeSystemReg("WINE REGISTRY Version 2\n");
    const INT_PTR result =
        runEnhanced([&](CEnhancedShiplistDlg& d) { ui::InputTo(d).PressEnter(); });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(host.Boxes().size(), 2u);
    EXPECT_EQ(host.Boxes()[1].text, "Error saving to scripts.ini; code 2.");
    EXPECT_EQ(host.Boxes()[1].ownerTemplate, 139);
    EXPECT_FALSE(std::filesystem::exists(scriptsPath()));
    EXPECT_EQ(theSettings.GetEnhProductionAvailability(), -1) << "stored all the same";
}

TEST_F(EnhancedShiplistTest, AFailedSaveIsReportedTheDialogClosesAndScriptsIniStaysAsItWas) {
    writeScripts({"EnhHull=512", "EnhhullpercentA=0", "EnhhullpercentB=0", "EnhRoles=1",
                  "EnhProductionAvailability=2"});
    const std::string before = ReadBytes(scriptsPath());
    const INT_PTR result = runEnhanced([&](CEnhancedShiplistDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        user.Click(IDC_RESET_DEFAULTS);
        platform::test::FailProfileWrite(1, ERROR_ACCESS_DENIED);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "Error saving to scripts.ini; code 5.");
    EXPECT_EQ(host.Boxes()[0].caption, "QuellmarkOP");
    EXPECT_EQ(host.Boxes()[0].type, MB_OK);
    EXPECT_EQ(host.Boxes()[0].ownerTemplate, 139);
    EXPECT_FALSE(host.Boxes()[0].ownerEnded) << "reported while the dialog is still up";
    // The eight keys are written together: none of them is.
    EXPECT_EQ(ReadBytes(scriptsPath()), before);
    EXPECT_EQ(scripts("EnhHull"), "512");
    EXPECT_EQ(scripts("EnhhullpercentA"), "0");
    EXPECT_EQ(scripts("EnhhullpercentC"), "<none>");
    EXPECT_EQ(scripts("EnhRoles"), "1");
    EXPECT_EQ(scripts("EnhProductionAvailability"), "2");
    // The record holds what the dialog showed.
    EXPECT_EQ(theSettings.GetEnhProductionAvailability(), 0);
    EXPECT_FALSE(theSettings.IsEnhRoleSet(10));
    EXPECT_TRUE(theSettings.IsEnhRoleSet(27));
}

TEST_F(EnhancedShiplistTest, AFailedLoadIsReportedAndLeavesEverythingClearAndEmpty) {
    writeScripts({"EnhHull=-1"});
    theSettings.SetEnhHull(3);
    theSettings.SetEnhHullOdds(0, 42);
    theSettings.SetEnhProductionAvailability(2);
    platform::test::FailRegistryOpen(ERROR_FILE_NOT_FOUND);
    runEnhanced([&](CEnhancedShiplistDlg& d) {
        for (const ui::ControlState& c : ui::StateOf(d).Controls()) {
            if (c.kind() == ui::ControlKind::CheckBox) {
                EXPECT_EQ(c.check, BST_UNCHECKED) << c.id();
            }
            if (c.kind() == ui::ControlKind::Edit) {
                EXPECT_EQ(c.text, "") << c.id();
                EXPECT_TRUE(c.enabled) << c.id();
                EXPECT_EQ(c.limit, 3u) << "limited before the load";
            }
        }
        EXPECT_EQ(control(d, IDC_PRODUCTION_AVAILABILITY).curSel, -1);
        ui::InputTo(d).PressEsc();
    });
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "Error reading from scripts.ini; code 2.");
    EXPECT_EQ(host.Boxes()[0].caption, "QuellmarkOP");
    EXPECT_EQ(host.Boxes()[0].type, MB_OK);
    EXPECT_EQ(host.Boxes()[0].ownerTemplate, 139);
    EXPECT_EQ(theSettings.GetEnhHullOdds(0), 42) << "the record is as it was";
    EXPECT_TRUE(theSettings.IsEnhHullSet(3));
    EXPECT_FALSE(theSettings.IsEnhHullSet(9));
    EXPECT_EQ(theSettings.GetEnhProductionAvailability(), 2);
}

} // namespace
} // namespace qmtest
