// The tests of the OP main dialog that stage what only our Linux stand-ins can (a registry
// written whole, a write that fails at a chosen call) where the EAW edition's answer
// differs; those both share are in ../shared.
#include "main_dlg_fixture.h"

#include "tests/platform/seam/test_seam.h"

namespace qmtest {
namespace {

using namespace res::op;

TEST_F(MainDlgTest, AFailedLoadLeavesTheEnhancedShiplistOptionsAsTheTemplateHasThem) {
    prefix.writeSystemReg("WINE REGISTRY Version 2\n");
    run([&](CMainDlg& d) {
        EXPECT_TRUE(enabled(d, IDC_ENHANCED_SHIPLIST_OPTIONS)) << "the rules are not applied";
        ui::InputTo(d).PressEsc();
    });
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "Error reading from scripts.ini; code 2.");
}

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
    EXPECT_EQ(host.Boxes()[1].text.rfind("Error saving to scripts.ini; code ", 0), 0u);
    EXPECT_EQ(host.Boxes()[2].text, "You must select at least one race to continue.");
    EXPECT_FALSE(std::filesystem::exists(scriptsPath()));
}

} // namespace
} // namespace qmtest
