// The dialog manager's keys (Tab, the arrow keys, Enter), the mouse wheel, and the focus
// leaving the window for another one.
#include "tests/support/scripted_host.h"
#include "tests/ui/test_dialog.h"
#include "ui/control_groups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace qmtest {
namespace {

using Command = std::pair<int, int>;
using Scroll = std::pair<UINT, UINT>;
using ui::Arrow;
using ui::ControlKind;
using enum ui::ControlStyle;

// Each test gets its own dialog, opened with Create rather than run in a modal loop, so a test
// drives it step by step and reads the outcome straight away. The members are built in the order
// they are declared: the host is there before the dialog, and user can bind only to a dialog that
// already exists.
class KeyboardTest : public ::testing::Test {
protected:
    // A fatal failure here makes the framework skip the test body, so no test goes on with a
    // dialog that was not created.
    void SetUp() override { ASSERT_TRUE(dialog.Create()); }
    // The pointer from Find is dereferenced at once, so the id has to be one from the template.
    const ui::ControlState& state(int id) { return *ui::StateOf(dialog).Find(id); }

    ScriptedHost host;
    TestDialog dialog;
    // The user acts on the dialog as through its window.
    ui::DialogInput& user = ui::InputTo(dialog);
};

TEST_F(KeyboardTest, ArrowsMoveThroughTheGroupWrappingAndSkippingDisabledControls) {
    // kButton starts the last group: kButton, OK, Cancel.
    ASSERT_TRUE(user.Focus(kButton));
    // Each step starts where the one before it ended. Right and Down go forward, Left and Up go
    // back: from Cancel, Right wraps to kButton, and from there Up wraps back to Cancel.
    const struct {
        Arrow arrow;
        int focus;
    } steps[] = {{Arrow::Right, IDOK},  {Arrow::Down, IDCANCEL}, {Arrow::Right, kButton},
                 {Arrow::Up, IDCANCEL}, {Arrow::Left, IDOK},     {Arrow::Left, kButton}};
    for (const auto& step : steps) {
        ASSERT_TRUE(user.PressArrow(step.arrow));
        EXPECT_EQ(dialog.FocusId(), step.focus);
    }
    // The last step left the focus on kButton, so OK would be next. With OK disabled, a single
    // Down has to reach Cancel.
    dialog.GetDlgItem(IDOK)->EnableWindow(FALSE);
    ASSERT_TRUE(user.PressArrow(Arrow::Down));
    EXPECT_EQ(dialog.FocusId(), IDCANCEL) << "past the disabled OK";
    EXPECT_TRUE(dialog.commands.empty()) << "moving onto a push button presses nothing";
}

TEST_F(KeyboardTest, FieldsListsAndTheTrackbarKeepTheirArrowKeys) {
    // These controls use the arrows themselves. PressArrow answers false because the dialog
    // manager does not take the key, and the focus stays. The click is what gives each its focus,
    // even the read-only field, which has no tab stop.
    for (int id : {kEdit, kReadOnly, kList, kSlider}) {
        ASSERT_TRUE(user.Click(id));
        EXPECT_FALSE(user.PressArrow(Arrow::Down)) << id;
        EXPECT_EQ(dialog.FocusId(), id);
    }
}

TEST_F(KeyboardTest, ArrowsFromACheckboxGoThroughTheControlsOfItsGroup) {
    // The first group holds the check box, the fields, the lists and the trackbar.
    ASSERT_TRUE(user.Focus(kCheck));
    ASSERT_TRUE(user.PressArrow(Arrow::Down));
    EXPECT_EQ(dialog.FocusId(), kEdit);
    ASSERT_TRUE(user.Focus(kCheck));
    // Going back from the check box, the group box before it is passed over. The group ends at the
    // static text that carries kGroup, so the trackbar is its last control that can take the
    // focus.
    ASSERT_TRUE(user.PressArrow(Arrow::Up));
    EXPECT_EQ(dialog.FocusId(), kSlider) << "wrapped round to the group's last control";
}

TEST_F(KeyboardTest, ArrowsOnARadioButtonChooseTheNextOfItsSetAsAClickWould) {
    // This click only sets the starting point. Both records are emptied afterwards, so the
    // comparisons below see nothing but what the arrows caused.
    ASSERT_TRUE(user.Click(kRadioA));
    dialog.commands.clear();
    dialog.focusAtCommand.clear();
    ASSERT_TRUE(user.PressArrow(Arrow::Down));
    EXPECT_EQ(dialog.FocusId(), kRadioB);
    EXPECT_EQ(state(kRadioB).check, BST_CHECKED);
    EXPECT_EQ(state(kRadioA).check, BST_UNCHECKED);
    // C follows B in the template, but a static text with kGroup lies between them, so the step
    // after B is A again.
    ASSERT_TRUE(user.PressArrow(Arrow::Right));
    EXPECT_EQ(dialog.FocusId(), kRadioA) << "wrapped round inside the set";
    EXPECT_EQ(state(kRadioC).check, BST_UNCHECKED) << "another set";
    EXPECT_EQ(dialog.commands,
              (std::vector<Command>{{kRadioB, BN_CLICKED}, {kRadioA, BN_CLICKED}}));
    // The focus had already moved to the newly chosen button when its command arrived, just as
    // with a click.
    EXPECT_EQ(dialog.focusAtCommand, (std::vector<int>{kRadioB, kRadioA}));
}

// No radio button of this template has kTabStop, yet each set counts as one stop between the
// trackbar and kButton. Forward the path is kSlider, A, D, kButton, and backward it is the same in
// reverse.
TEST_F(KeyboardTest, TabReachesASetOfRadioButtonsWithoutTabStopAndLandsOnItsCheckedOne) {
    ASSERT_TRUE(user.Focus(kSlider));
    ASSERT_TRUE(user.PressTab());
    EXPECT_EQ(dialog.FocusId(), kRadioA) << "none checked: its first button";
    EXPECT_TRUE(dialog.commands.empty()) << "Tab chooses nothing";
    // This changes only the check marks, while the focus stays on A. The next Tab therefore leaves
    // the first set without stopping at B and enters the second at D, its checked button, instead
    // of at C.
    dialog.CheckRadioButton(kRadioC, kRadioD, kRadioD);
    ASSERT_TRUE(user.PressTab());
    EXPECT_EQ(dialog.FocusId(), kRadioD);
    ASSERT_TRUE(user.PressTab());
    EXPECT_EQ(dialog.FocusId(), kButton);
    ASSERT_TRUE(user.PressTab(true));
    EXPECT_EQ(dialog.FocusId(), kRadioD);
    ASSERT_TRUE(user.PressTab(true));
    EXPECT_EQ(dialog.FocusId(), kRadioA);
    ASSERT_TRUE(user.PressTab(true));
    EXPECT_EQ(dialog.FocusId(), kSlider);
}

// A template whose radio buttons are grouped as templates usually group them: the first
// of each set starts its group and has the tab stop.
const ui::ControlTemplate kGroupedControls[] = {
    {IDC_STATIC, ControlKind::GroupBox, "Choice", 0, {5, 5, 100, 60}},
    {kRadioA, ControlKind::RadioButton, "A", kGroup | kTabStop, {10, 15, 40, 10}},
    {kRadioB, ControlKind::RadioButton, "B", 0, {10, 30, 40, 10}},
    {kRadioC, ControlKind::RadioButton, "C", 0, {10, 45, 40, 10}},
    {kRadioD, ControlKind::RadioButton, "D", kGroup | kTabStop, {110, 15, 40, 10}},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup | kTabStop, {10, 70, 50, 14}},
};
// There are two sets here, A to C and D alone, followed by OK in a group of its own. Tab from OK
// wraps round to the first set.
const ui::DialogTemplate kGrouped{901,        "Grouped",       160, 90, "MS Sans Serif", 8,
                                  ui::kPopup, kGroupedControls};

TEST(RadioTabStopTest, TabOntoAGroupWhoseTabStopIsARadioButtonLandsOnItsCheckedButton) {
    CDialog dialog(kGrouped);
    ui::DialogInput& user = ui::InputTo(dialog);
    ASSERT_TRUE(dialog.Create());
    // A is the first control with a tab stop, so it has the focus after Create although nothing is
    // checked.
    EXPECT_EQ(dialog.FocusId(), kRadioA);
    dialog.CheckRadioButton(kRadioA, kRadioC, kRadioC);
    ASSERT_TRUE(user.Focus(IDOK));
    ASSERT_TRUE(user.PressTab());
    EXPECT_EQ(dialog.FocusId(), kRadioC);
    ASSERT_TRUE(user.PressTab());
    EXPECT_EQ(dialog.FocusId(), kRadioD) << "a set of its own";
    ASSERT_TRUE(user.PressTab(true));
    EXPECT_EQ(dialog.FocusId(), kRadioC);
    // C stays checked but can no longer take the focus. Tabbing back out of the set and forward
    // into it again makes the landing place be chosen anew.
    dialog.GetDlgItem(kRadioC)->EnableWindow(FALSE);
    ASSERT_TRUE(user.PressTab(true));
    ASSERT_TRUE(user.PressTab());
    EXPECT_EQ(dialog.FocusId(), kRadioA) << "the checked one disabled: the tab stop";
    // Going back from A would reach C. As that is disabled, the step goes on to B, which the arrow
    // also checks.
    ASSERT_TRUE(user.PressArrow(Arrow::Up));
    EXPECT_EQ(dialog.FocusId(), kRadioB) << "wrapped round past the disabled C";
    EXPECT_EQ(ui::StateOf(dialog).Find(kRadioB)->check, BST_CHECKED);
}

TEST(RadioSetTest, SetsFollowTheTemplatesGroupsOrWhereTheButtonsSit) {
    // Ungrouped radio buttons (statics start the groups between them) in two boxes, and
    // two more in no box, split by a group.
    const ui::ControlTemplate controls[] = {
        {IDC_STATIC, ControlKind::GroupBox, "Era", 0, {0, 0, 100, 100}},
        {IDC_STATIC, ControlKind::Static, "x", kGroup, {5, 5, 20, 8}},
        {40, ControlKind::RadioButton, "E1", 0, {5, 15, 40, 10}},
        {IDC_STATIC, ControlKind::Static, "y", kGroup, {5, 30, 20, 8}},
        {41, ControlKind::RadioButton, "E2", 0, {5, 40, 40, 10}},
        {50, ControlKind::RadioButton, "L1", 0, {105, 15, 40, 10}},
        {IDC_STATIC, ControlKind::GroupBox, "Late", 0, {100, 0, 100, 100}},
        {42, ControlKind::RadioButton, "E3", 0, {5, 60, 40, 10}},
        {51, ControlKind::RadioButton, "L2", 0, {105, 30, 40, 10}},
        {60, ControlKind::RadioButton, "F1", 0, {5, 120, 40, 10}},
        {61, ControlKind::RadioButton, "F2", 0, {50, 120, 40, 10}},
        {IDC_STATIC, ControlKind::Static, "z", kGroup, {5, 140, 20, 8}},
        {62, ControlKind::RadioButton, "F3", 0, {5, 150, 40, 10}},
        {70, ControlKind::RadioButton, "G1", kGroup, {5, 170, 40, 10}},
        {71, ControlKind::RadioButton, "G2", 0, {50, 170, 40, 10}},
    };
    // The sets are worked out from the template alone, so this test creates no dialog and needs no
    // host.
    const ui::DialogTemplate t{902, "Sets", 200, 200, "MS Sans Serif", 8, ui::kPopup, controls};
    const struct {
        // The position in controls, counted from zero with the statics and boxes included: E1 is
        // 2, E2 is 4 and E3 is 7.
        int index;
        std::vector<int> set;
    } cases[] = {
        {2, {2, 4, 7}}, {4, {2, 4, 7}}, {5, {5, 8}},    {8, {5, 8}}, {9, {9, 10}},
        {12, {12}},     {13, {13, 14}}, {14, {13, 14}}, {1, {}}, // a static text is in no set
    };
    // E1, E2 and E3 lie inside the first box and stay together despite the groups between them. L1
    // directly follows E2 but sits in the second box, so it pairs with L2. F1 to F3 are below both
    // boxes, where the text with kGroup cuts off F3, and G1 starts a new set with its own kGroup.
    for (const auto& c : cases) {
        EXPECT_EQ(ui::RadioSetOf(t, c.index), c.set) << "control " << c.index;
    }
}

TEST_F(KeyboardTest, TheDefaultButtonFollowsTheFocus) {
    // The state names the default button by its index among the controls and not by its id, hence
    // the IndexOf calls.
    const int ok = ui::StateOf(dialog).IndexOf(IDOK);
    EXPECT_EQ(ui::StateOf(dialog).DefaultButtonIndex(), ok) << "the template's default button";
    ASSERT_TRUE(user.Focus(IDCANCEL));
    EXPECT_EQ(ui::StateOf(dialog).DefaultButtonIndex(), ui::StateOf(dialog).IndexOf(IDCANCEL));
    ASSERT_TRUE(user.PressArrow(Arrow::Left));
    EXPECT_EQ(ui::StateOf(dialog).DefaultButtonIndex(), ok) << "OK has the focus now";
    ASSERT_TRUE(user.PressArrow(Arrow::Left));
    EXPECT_EQ(ui::StateOf(dialog).DefaultButtonIndex(), ui::StateOf(dialog).IndexOf(kButton));
    // Enter presses the button that is the default at this moment, here kButton instead of OK. Its
    // command does not end the dialog, so the test can go on.
    ASSERT_TRUE(user.PressEnter());
    EXPECT_EQ(dialog.commands.back(), (Command{kButton, BN_CLICKED}));
    // A check box cannot be the default button, so the role falls back to the template's OK.
    ASSERT_TRUE(user.Focus(kCheck));
    EXPECT_EQ(ui::StateOf(dialog).DefaultButtonIndex(), ok);
}

TEST_F(KeyboardTest, TheWheelOverTheTrackbarIsItsUpAndDownKeys) {
    auto* slider = static_cast<CSliderCtrl*>(dialog.GetDlgItem(kSlider));
    slider->SetRange(-50, 200);
    slider->SetLineSize(3);
    slider->SetPos(0);
    // A positive count turns the wheel up, which lowers the position: two notches of line size 3
    // take it from 0 to -6. One notch down then brings it to -3.
    ASSERT_TRUE(user.Wheel(kSlider, 2));
    EXPECT_EQ(slider->GetPos(), -6);
    ASSERT_TRUE(user.Wheel(kSlider, -1));
    EXPECT_EQ(slider->GetPos(), -3);
    // Each notch sends a line code of its own, and each turn of the wheel closes with one
    // TB_ENDTRACK, however many notches it had.
    EXPECT_EQ(
        dialog.scrolls,
        (std::vector<Scroll>{
            {TB_LINEUP, 0}, {TB_LINEUP, 0}, {TB_ENDTRACK, 0}, {TB_LINEDOWN, 0}, {TB_ENDTRACK, 0}}));
    EXPECT_EQ(dialog.FocusId(), kSlider);
    EXPECT_FALSE(user.Wheel(kCheck, 1));
}

TEST_F(KeyboardTest, TheWheelChoosesItemsOfAFocusedListOnly) {
    EXPECT_FALSE(user.Wheel(kList, -1)) << "the list has no focus";
    EXPECT_EQ(state(kList).curSel, -1);
    ASSERT_TRUE(user.Focus(kList));
    ASSERT_TRUE(user.Wheel(kList, -1));
    EXPECT_EQ(state(kList).curSel, 0) << "nothing chosen: the first item";
    // The list has three items, so from item 0 only two of the five notches change anything.
    ASSERT_TRUE(user.Wheel(kList, -5));
    EXPECT_EQ(state(kList).curSel, 2) << "the last item, no further";
    ASSERT_TRUE(user.Wheel(kList, 1));
    EXPECT_EQ(state(kList).text, "Commodore");
    const auto chosen =
        std::count(dialog.commands.begin(), dialog.commands.end(), Command{kList, CBN_SELCHANGE});
    // One change to the first item, two down to the last and one back up make four. The notches
    // past the end report nothing.
    EXPECT_EQ(chosen, 4);
    dialog.GetDlgItem(kList)->EnableWindow(FALSE);
    EXPECT_FALSE(user.Wheel(kList, 1));
}

// A dialog whose edit field records when it loses and gets the focus.
class FocusRecordingDialog : public TestDialog {
public:
    class Field : public CEdit {
    public:
        std::vector<char> events; // 'k' lost, 's' got
        // The event is noted first and then handed to CEdit, so the field still behaves as an
        // ordinary edit control.
        void OnKillFocus(CWnd* newFocus) override {
            events.push_back('k');
            CEdit::OnKillFocus(newFocus);
        }
        void OnSetFocus(CWnd* oldFocus) override {
            events.push_back('s');
            CEdit::OnSetFocus(oldFocus);
        }
    };
    Field field;
    bool okOpensNested = false; // OK opens a nested dialog instead of closing this one
    INT_PTR nestedResult = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        // This ties the member to the kEdit control. Without it, the overrides in Field would not
        // be called and events would stay empty.
        DDX_Control(pDX, kEdit, field);
        TestDialog::DoDataExchange(pDX);
    }
    void OnOK() override {
        if (!okOpensNested) {
            TestDialog::OnOK();
            return;
        }
        // The base OnOK is not called on this path, so the owner stays open. DoModal returns only
        // when the nested dialog's loop is over, and the result is stored after that.
        TestDialog nested;
        nestedResult = nested.DoModal();
    }
};

// An open dialog whose field has the focus.
class FocusLeavingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Create());
        ASSERT_TRUE(user.Focus(kEdit));
        // Putting the focus into the field has recorded an 's' already, so the tests start from an
        // empty record.
        dialog.field.events.clear();
    }

    ScriptedHost host;
    FocusRecordingDialog dialog;
    // The user acts on the dialog as through its window.
    ui::DialogInput& user = ui::InputTo(dialog);
};

TEST_F(FocusLeavingTest, AFieldLosesTheFocusToAMessageBoxAndGetsItBack) {
    dialog.MessageBox("Something to say.");
    EXPECT_EQ(dialog.field.events, (std::vector<char>{'k', 's'}));
    EXPECT_EQ(dialog.FocusId(), kEdit);
    EXPECT_TRUE(ui::StateOf(dialog).IsActive());
}

TEST(NestedFocusTest, AFieldLosesTheFocusToANestedDialogUntilItCloses) {
    ScriptedHost host;
    FocusRecordingDialog owner;
    owner.okOpensNested = true;
    // The scripts serve the loops in the order in which these start: this one acts in the owner's
    // loop, the second in the nested one. The second runs entirely inside the PressEnter call
    // below, which is why both events are there when that call returns.
    host.Then([&](CDialog& d) {
        ui::DialogInput& user = ui::InputTo(d);
        ASSERT_TRUE(user.Focus(kEdit));
        owner.field.events.clear();
        user.PressEnter(); // the focus stays in the field as the nested dialog opens
        EXPECT_EQ(owner.field.events, (std::vector<char>{'k', 's'}));
        EXPECT_EQ(owner.FocusId(), kEdit);
        user.PressEsc();
    });
    host.Then([&](CDialog& nested) {
        EXPECT_EQ(owner.field.events, std::vector<char>{'k'}) << "lost while the other is open";
        EXPECT_FALSE(ui::StateOf(owner).IsActive());
        ui::InputTo(owner).Activate();
        EXPECT_FALSE(ui::StateOf(owner).IsActive()) << "not while its nested dialog runs";
        // Enter presses the default OK of the nested dialog, which gives nestedResult its IDOK.
        // The owner is ended later by Esc and returns IDCANCEL.
        ui::InputTo(nested).PressEnter();
    });
    EXPECT_EQ(owner.DoModal(), IDCANCEL);
    EXPECT_EQ(owner.nestedResult, IDOK);
}

TEST_F(FocusLeavingTest, AnInactiveWindowLosesTheFocusOnceAndKeepsItInMind) {
    user.Deactivate();
    user.Deactivate();
    EXPECT_EQ(dialog.field.events, std::vector<char>{'k'});
    // In an inactive window the click changes only which control holds the focus within the
    // dialog. The field already had its 'k' on deactivation, so it gets no second one.
    ASSERT_TRUE(user.Click(kCheck)) << "the focus moves, the field has nothing to lose";
    EXPECT_EQ(dialog.field.events, std::vector<char>{'k'});
    ASSERT_TRUE(user.Focus(kEdit));
    // The field is told of the focus once, however often Activate is called.
    user.Activate();
    user.Activate();
    EXPECT_EQ(dialog.field.events, (std::vector<char>{'k', 's'}));
}

} // namespace
} // namespace qmtest
