// The enhanced shiplist dialog opened from the main dialog's Enhanced Shiplist Options button.
#include "enhanced_shiplist_fixture.h"

namespace qmtest {
namespace {

using namespace res::op;

TEST_F(EnhancedShiplistTest, TheButtonOpensItOverTheMainDialogWhichItLeavesAsItWas) {
    writeScripts({"multiplier=1.25", "rrace=3", "ModSupport=0", "EnhHull=512"});
    const std::string before = ReadBytes(scriptsPath());
    std::vector<Shown> mainShown;
    host.Then([&](CDialog&) {
        EXPECT_FALSE(ui::InputTo(dialog).Click(IDC_ENHANCED_SHIPLIST_OPTIONS))
            << "disabled while the enhanced shiplist option is clear";
        ui::InputTo(dialog).Click(IDC_ENHANCED_SHIPLIST);
        ui::InputTo(dialog).Click(IDC_FEDERATION);
        mainShown = shown(dialog);

        ASSERT_TRUE(ui::InputTo(dialog).Click(IDC_ENHANCED_SHIPLIST_OPTIONS));
        EXPECT_EQ(shown(dialog), mainShown) << "Cancel leaves the main dialog as it was";
        EXPECT_EQ(dialog.FocusId(), IDC_ENHANCED_SHIPLIST_OPTIONS)
            << "the click left the focus on the button";
        EXPECT_EQ(ReadBytes(scriptsPath()), before) << "Cancel writes nothing";
        EXPECT_TRUE(ui::StateOf(dialog).AcceptsInput());

        ASSERT_TRUE(ui::InputTo(dialog).Click(IDC_ENHANCED_SHIPLIST_OPTIONS));
        EXPECT_EQ(shown(dialog), mainShown) << "OK leaves the main dialog as it was";
        EXPECT_EQ(scripts("EnhHull"), "536871424") << "written at once";
        ui::InputTo(dialog).PressEsc();
    });
    host.Then([&](CDialog& enhanced) {
        ui::DialogInput& user = ui::InputTo(enhanced);
        EXPECT_EQ(ui::StateOf(enhanced).Template().id, 139);
        EXPECT_EQ(enhanced.GetParent(), nullptr);
        EXPECT_FALSE(ui::StateOf(dialog).AcceptsInput()) << "the main window waits for it";
        EXPECT_FALSE(ui::InputTo(dialog).Click(IDC_FEDERATION));
        user.Click(IDC_RESET_DEFAULTS);
        user.Click(IDC_ENH_BATTLESHIP);
        user.Click(IDCANCEL);
    });
    host.Then([&](CDialog& enhanced) {
        ui::DialogInput& user = ui::InputTo(enhanced);
        EXPECT_TRUE(checked(enhanced, IDC_ENH_SMALL_AUXILIARY)) << "reloaded from the file";
        EXPECT_FALSE(checked(enhanced, IDC_ENH_BATTLESHIP));
        user.Click(IDC_ENH_BATTLESHIP);
        user.PressEnter();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(host.Loops(), (std::vector<int>{102, 139, 139}));
    EXPECT_TRUE(host.Boxes().empty());
    // The main dialog's Cancel undoes nothing of what the nested OK wrote, and saves nothing
    // of its own.
    EXPECT_EQ(scripts("EnhHull"), "536871424");
    EXPECT_EQ(scripts("EnhhullpercentA"), "84017666");
    EXPECT_EQ(scripts("multiplier"), "1.25");
    EXPECT_EQ(scripts("rrace"), "3");
    EXPECT_EQ(scripts("ModSupport"), "0");
}

} // namespace
} // namespace qmtest
