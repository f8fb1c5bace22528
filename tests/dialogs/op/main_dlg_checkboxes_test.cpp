// Each mod-support checkbox of the OP main dialog alone, both ways: a stored value with one
// bit shows exactly its box, and one box ticked alone is stored as exactly its bit; and the
// slider's step from the shown multiplier. The race and hull checkboxes, alike in both
// editions, are tested in ../shared.
#include "main_dlg_fixture.h"

namespace qmtest {
namespace {

using namespace res::op;

const CheckboxBit kModSupport[] = {{IDC_X1_ODDS_BOOST, 1},
                                   {IDC_FIGHTER_LOADOUTS, 2},
                                   {IDC_ENHANCED_SHIPLIST, 3},
                                   {IDC_FORCE_ERA_CREATED, 4}};

TEST_F(MainDlgTest, EachModSupportFlagShowsAndIsStoredAsItsOwnCheckbox) {
    for (const CheckboxBit& option : kModSupport) {
        SCOPED_TRACE(option.checkbox);
        expectOnlyChecked({"ModSupport=" + OnlyBit(option.bit)}, kModSupport, option.checkbox);
        tickAndConfirm({"ModSupport=0"}, option.checkbox);
        EXPECT_EQ(scripts("ModSupport"), OnlyBit(option.bit));
    }
}

TEST_F(MainDlgTest, TheSliderStepsFromTheShownMultiplierNotTheStoredOne) {
    writeScripts({"multiplier=1.2345678"});
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        EXPECT_EQ(text(d, IDC_MULTIPLIER), "1.23457");
        ASSERT_TRUE(user.Scroll(IDC_DIFFICULTY_SLIDER, TB_LINEDOWN));
        EXPECT_EQ(text(d, IDC_MULTIPLIER), "1.24457");
        EXPECT_EQ(d.m_difficulty, 1.23457f + 0.01f);
        EXPECT_NE(d.m_difficulty, 1.2345678f + 0.01f);
        user.PressEnter();
    });
    EXPECT_EQ(scripts("multiplier"), "1.24");
}

} // namespace
} // namespace qmtest
