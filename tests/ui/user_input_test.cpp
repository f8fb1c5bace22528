/*
 * Plays a user's mouse, typing and clipboard actions on an open dialog and checks what the
 * controls hold and what the dialog is told. Input goes in through user. The results are read from
 * the control state, from the records TestDialog keeps in its handlers, and from the message boxes
 * the scripted host collects. No modal loop runs: a dialog that ends only sets its ended flag and
 * result, so both can still be read afterwards.
 */
#include "tests/support/scripted_host.h"
#include "tests/ui/test_dialog.h"
#include "ui/program_title.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace qmtest {
namespace {

using Command = std::pair<int, int>;

// The dialog is new for each test, so the focus starts on the check box and the records start
// empty. The user reference is bound to the dialog and must stay declared after it.
class UserInputTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dialog.Create()); }

    const ui::ControlState& state(int id) { return *ui::StateOf(dialog).Find(id); }

    ScriptedHost host;
    TestDialog dialog;
    // The user acts on the dialog as through its window.
    ui::DialogInput& user = ui::InputTo(dialog);
};

TEST_F(UserInputTest, TheFirstTabStopHasTheFocusAfterInitialisation) {
    // The group box comes first in the template but has no tab stop, so it is passed over.
    EXPECT_EQ(dialog.FocusId(), kCheck);
}

TEST_F(UserInputTest, ACheckboxTogglesItselfBeforeTheDialogHearsOfTheClick) {
    ASSERT_TRUE(user.Click(kCheck));
    EXPECT_EQ(state(kCheck).check, BST_CHECKED);
    ASSERT_TRUE(user.Click(kCheck));
    EXPECT_EQ(state(kCheck).check, BST_UNCHECKED);
    EXPECT_EQ(dialog.commands, (std::vector<Command>{{kCheck, BN_CLICKED}, {kCheck, BN_CLICKED}}));
}

TEST_F(UserInputTest, ARadioButtonClearsOnlyTheOthersOfItsGroup) {
    ASSERT_TRUE(user.Click(kRadioA));
    // A and C belong to different sets, divided by a static text that starts a group, so both can
    // be checked at once.
    ASSERT_TRUE(user.Click(kRadioC));
    EXPECT_EQ(state(kRadioA).check, BST_CHECKED) << "another group";
    EXPECT_EQ(state(kRadioC).check, BST_CHECKED);
    ASSERT_TRUE(user.Click(kRadioB));
    EXPECT_EQ(state(kRadioA).check, BST_UNCHECKED);
    EXPECT_EQ(state(kRadioB).check, BST_CHECKED);
    EXPECT_EQ(state(kRadioC).check, BST_CHECKED);
    ASSERT_TRUE(user.Click(kRadioB)); // clicking a checked one keeps it checked
    EXPECT_EQ(state(kRadioB).check, BST_CHECKED);
    EXPECT_EQ(dialog.commands.back(), (Command{kRadioB, BN_CLICKED}));
}

TEST_F(UserInputTest, CheckRadioButtonAndGetCheckedRadioButtonWorkOnIdRanges) {
    // The range covers both sets. These calls go by ids and not by groups: they clear every button
    // from A to D except the one named.
    dialog.CheckRadioButton(kRadioA, kRadioD, kRadioC);
    EXPECT_EQ(dialog.GetCheckedRadioButton(kRadioA, kRadioD), kRadioC);
    // C is checked but lies outside this range, and 0 means that none inside it is.
    EXPECT_EQ(dialog.GetCheckedRadioButton(kRadioA, kRadioB), 0);
    // As 0 is no id in the range, nothing is left checked.
    dialog.CheckRadioButton(kRadioA, kRadioD, 0);
    EXPECT_EQ(dialog.GetCheckedRadioButton(kRadioA, kRadioD), 0);
}

TEST_F(UserInputTest, ADisabledControlTakesNoInput) {
    dialog.GetDlgItem(kCheck)->EnableWindow(FALSE);
    dialog.GetDlgItem(kEdit)->EnableWindow(FALSE);
    EXPECT_FALSE(user.Click(kCheck));
    EXPECT_FALSE(user.Focus(kEdit));
    EXPECT_EQ(state(kCheck).check, BST_UNCHECKED);
    EXPECT_TRUE(dialog.commands.empty());
    EXPECT_FALSE(user.Click(12345)) << "no such control";
}

TEST_F(UserInputTest, TabSkipsControlsWithoutTabStopOrDisabled) {
    dialog.GetDlgItem(kList)->EnableWindow(FALSE);
    ASSERT_TRUE(user.PressTab());
    EXPECT_EQ(dialog.FocusId(), kEdit);
    // From kEdit this passes two controls, each for a different reason, and stops at the sorted
    // list.
    ASSERT_TRUE(ui::InputTo(dialog)
                    .PressTab()); // the read-only field has no tab stop, the list is disabled
    EXPECT_EQ(dialog.FocusId(), kSortedList);
    ASSERT_TRUE(user.PressTab(true));
    EXPECT_EQ(dialog.FocusId(), kEdit);
    ASSERT_TRUE(user.PressTab(true));
    // The Tab before this one reached kCheck, the first stop, so going back once more wraps to
    // Cancel.
    ASSERT_TRUE(user.PressTab(true)); // wraps round to the last one
    EXPECT_EQ(dialog.FocusId(), IDCANCEL);
}

TEST_F(UserInputTest, TypingStopsAtTheLimitButTheProgramIsNotCapped) {
    auto* edit = static_cast<CEdit*>(dialog.GetDlgItem(kEdit));
    edit->LimitText(3);
    ASSERT_TRUE(user.Focus(kEdit));
    // The characters go in one at a time, and those after the third are refused.
    user.TypeText("12345");
    EXPECT_EQ(state(kEdit).text, "123");
    edit->SetWindowText("123456");
    EXPECT_EQ(state(kEdit).text, "123456");
    // Over its limit, the field takes no typed character, even over a selection.
    edit->SetSel(0, 1);
    user.TypeChar('9');
    EXPECT_EQ(state(kEdit).text, "123456");
    // The refused '9' left the selection alone, so backspace removes the selected "1" and not a
    // character before a caret.
    user.TypeChar(8); // deleting still works
    EXPECT_EQ(state(kEdit).text, "23456");
}

TEST_F(UserInputTest, TypingReplacesTheSelectionAndBackspaceDeletes) {
    dialog.GetDlgItem(kEdit)->SetWindowText("abc");
    ASSERT_TRUE(user.Focus(kEdit)); // the keyboard focus selects the whole text
    user.TypeChar('x');
    EXPECT_EQ(state(kEdit).text, "x");
    user.TypeText("yz");
    user.TypeChar(8);
    EXPECT_EQ(state(kEdit).text, "xy");
    // An empty selection is a caret, here before the first character. The '0' goes in there and
    // the caret moves behind it, so the first backspace removes it again and the second finds
    // nothing.
    ASSERT_TRUE(user.SelectText(kEdit, 0, 0));
    user.TypeChar('0');
    EXPECT_EQ(state(kEdit).text, "0xy");
    user.TypeChar(8);
    user.TypeChar(8); // nothing before the caret
    EXPECT_EQ(state(kEdit).text, "xy");
    user.TypeChar(9); // control characters are no text
    user.TypeChar(27);
    EXPECT_EQ(state(kEdit).text, "xy");
}

TEST_F(UserInputTest, AReadOnlyFieldIgnoresTypingAndPasting) {
    dialog.GetDlgItem(kReadOnly)->SetWindowText("1.1");
    ASSERT_TRUE(user.Click(kReadOnly));
    // Typing and pasting answer differently here: the key counts as taken although the text stays
    // the same, while the paste is refused outright.
    EXPECT_TRUE(user.TypeChar('5'));
    EXPECT_FALSE(user.Paste("2"));
    EXPECT_EQ(state(kReadOnly).text, "1.1");
}

TEST_F(UserInputTest, PastingIsCutToTheLimitAndToTheFirstLine) {
    static_cast<CEdit*>(dialog.GetDlgItem(kEdit))->LimitText(3);
    ASSERT_TRUE(user.Focus(kEdit));
    // Only the length is cut, from four characters to three. The 'x' shows that the field does not
    // filter for digits.
    ASSERT_TRUE(user.Paste("-5x9"));
    EXPECT_EQ(state(kEdit).text, "-5x");
    // An end of -1 selects up to the end of the text, so the paste replaces all of it.
    ASSERT_TRUE(user.SelectText(kEdit, 0, -1));
    ASSERT_TRUE(user.Paste("7\r\n8"));
    EXPECT_EQ(state(kEdit).text, "7");
}

TEST_F(UserInputTest, DeleteRemovesTheSelectionOrTheCharacterAfterTheCaret) {
    dialog.GetDlgItem(kEdit)->SetWindowText("1234");
    ASSERT_TRUE(user.Focus(kEdit));
    // With the caret behind the "1", Delete takes the "2" and leaves "134". The selection from 0
    // to 2 then takes "13".
    ASSERT_TRUE(user.SelectText(kEdit, 1, 1));
    ASSERT_TRUE(user.PressDelete());
    EXPECT_EQ(state(kEdit).text, "134");
    ASSERT_TRUE(user.SelectText(kEdit, 0, 2));
    ASSERT_TRUE(user.PressDelete());
    EXPECT_EQ(state(kEdit).text, "4");
    ASSERT_TRUE(user.SelectText(kEdit, 1, 1));
    // The call still succeeds with nothing to delete, unlike in a read-only field, where it
    // answers false.
    ASSERT_TRUE(user.PressDelete()); // nothing after the caret
    EXPECT_EQ(state(kEdit).text, "4");
}

TEST_F(UserInputTest, CutTakesTheSelectionOutOfAWritableField) {
    dialog.GetDlgItem(kEdit)->SetWindowText("150");
    ASSERT_TRUE(user.Focus(kEdit));
    // The end is exclusive: positions 1 and 2 of "150" are cut, and Cut returns them as "50".
    ASSERT_TRUE(user.SelectText(kEdit, 1, 3));
    EXPECT_EQ(user.Cut(), "50");
    EXPECT_EQ(state(kEdit).text, "1");
    EXPECT_EQ(user.Cut(), "") << "nothing selected";

    dialog.GetDlgItem(kReadOnly)->SetWindowText("1.1");
    ASSERT_TRUE(user.Click(kReadOnly));
    // The text is selected, so the empty result comes from the field being read-only and not from
    // a missing selection.
    ASSERT_TRUE(user.SelectText(kReadOnly, 0, -1));
    EXPECT_EQ(user.Cut(), "");
    EXPECT_FALSE(user.PressDelete());
    EXPECT_EQ(state(kReadOnly).text, "1.1");
}

TEST_F(UserInputTest, WhatTheUserChangesMarksAFieldModifiedAndTheProgramsTextClearsIt) {
    auto* edit = static_cast<CEdit*>(dialog.GetDlgItem(kEdit));
    const struct {
        const char* name;
        // The actions return nothing because a failing ASSERT leaves its function with a plain
        // return. Inside a lambda it ends that action only, and the loop goes on to the checks.
        std::function<void()> act;
        bool modified;
    } cases[] = {
        {"focus alone", [&] { ASSERT_TRUE(user.Focus(kEdit)); }, false},
        {"selection alone", [&] { ASSERT_TRUE(user.SelectText(kEdit, 0, 1)); }, false},
        {"a refused character", [&] { user.TypeChar(27); }, false},
        {"backspace with nothing before the caret",
         [&] {
             ASSERT_TRUE(user.SelectText(kEdit, 0, 0));
             user.TypeChar(8);
         },
         false},
        {"a typed character", [&] { user.TypeChar('4'); }, true},
        {"backspace", [&] { user.TypeChar(8); }, true},
        {"paste", [&] { ASSERT_TRUE(user.Paste("9")); }, true},
        {"delete with nothing after the caret", [&] { ASSERT_TRUE(user.PressDelete()); }, false},
        {"delete",
         [&] {
             ASSERT_TRUE(user.SelectText(kEdit, 1, 1));
             ASSERT_TRUE(user.PressDelete());
         },
         true},
        {"cut",
         [&] {
             ASSERT_TRUE(user.SelectText(kEdit, 0, 1));
             user.Cut();
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts alike: the text "123", the mark cleared by setting it, and the caret
        // at the end. A case is therefore independent of those before it, and Delete has nothing
        // after the caret until the case moves it.
        edit->SetWindowText("123");
        ASSERT_TRUE(user.Focus(kEdit));
        ASSERT_TRUE(user.SelectText(kEdit, 3, 3));
        EXPECT_FALSE(edit->GetModify()) << "the program set the text";
        c.act();
        // GetModify gives a BOOL, so it is compared with FALSE to get a bool for the table's
        // value. The field's text is printed when the two differ.
        EXPECT_EQ(edit->GetModify() != FALSE, c.modified) << state(kEdit).text;
    }
    // Without an argument the call sets the mark.
    edit->SetModify();
    EXPECT_TRUE(edit->GetModify());
    edit->SetModify(FALSE);
    EXPECT_FALSE(edit->GetModify());
}

TEST_F(UserInputTest, AClickMovesTheFocusBeforeTheCommandButEnterDoesNot) {
    ASSERT_TRUE(user.Focus(kEdit));
    ASSERT_TRUE(user.PressEnter());
    ASSERT_EQ(dialog.commands.size(), 1u);
    EXPECT_EQ(dialog.commands[0], (Command{IDOK, BN_CLICKED}));
    // Enter presses OK from a distance: the edit field still had the focus when the command came
    // in.
    EXPECT_EQ(dialog.focusAtCommand[0], kEdit);
    EXPECT_TRUE(ui::StateOf(dialog).IsEnded());
    EXPECT_EQ(ui::StateOf(dialog).Result(), IDOK);
}

TEST_F(UserInputTest, EnterPressesAFocusedPushButtonAndEscCancels) {
    ASSERT_TRUE(user.Focus(kButton));
    ASSERT_TRUE(user.PressEnter());
    EXPECT_EQ(dialog.commands.back(), (Command{kButton, BN_CLICKED}));
    // The command of kButton ends nothing, so the dialog still accepts Esc.
    EXPECT_FALSE(ui::StateOf(dialog).IsEnded());
    ASSERT_TRUE(user.PressEsc());
    EXPECT_EQ(dialog.commands.back(), (Command{IDCANCEL, BN_CLICKED}));
    EXPECT_EQ(ui::StateOf(dialog).Result(), IDCANCEL);
    EXPECT_FALSE(user.Click(kCheck)) << "an ended dialog takes no input";
}

TEST_F(UserInputTest, EnterDoesNothingWhileTheDefaultButtonIsDisabled) {
    dialog.GetDlgItem(IDOK)->EnableWindow(FALSE);
    // With the check box focused, Enter would go to OK. As that is disabled the key is refused,
    // and no other button steps in.
    EXPECT_FALSE(user.PressEnter());
    EXPECT_FALSE(ui::StateOf(dialog).IsEnded());
}

TEST_F(UserInputTest, TheCloseBoxCancels) {
    ASSERT_TRUE(user.Close());
    EXPECT_EQ(ui::StateOf(dialog).Result(), IDCANCEL);
}

TEST_F(UserInputTest, TheTrackbarMovesItselfWithinItsRangeThenTellsTheDialog) {
    auto* slider = static_cast<CSliderCtrl*>(dialog.GetDlgItem(kSlider));
    slider->SetRange(-50, 200);
    slider->SetLineSize(1);
    slider->SetPageSize(10);
    slider->SetPos(0);
    // The rows build on each other, each starting from the thumb position the last one left. After
    // TB_THUMBTRACK to 999 the thumb is held at 200, so the line down that follows cannot move it.
    const struct {
        UINT code;
        int position;
        int thumb;
        // Only the two thumb codes carry a position, and the others carry 0. It is the position
        // after clamping, so 999 arrives as 200, and it is cut to 16 bits: -50 arrives as 65536 -
        // 50 = 65486, or 0xFFCE.
        UINT carried;
    } cases[] = {
        {TB_LINEDOWN, 0, 1, 0},
        {TB_LINEUP, 0, 0, 0},
        {TB_PAGEDOWN, 0, 10, 0},
        {TB_PAGEUP, 0, 0, 0},
        {TB_THUMBTRACK, 123, 123, 123},
        {TB_THUMBPOSITION, -50, -50, 0xFFCE},
        {TB_THUMBTRACK, 999, 200, 200},
        {TB_LINEDOWN, 0, 200, 0},
        {TB_TOP, 0, -50, 0},
        {TB_PAGEUP, 0, -50, 0},
        {TB_BOTTOM, 0, 200, 0},
        {TB_ENDTRACK, 0, 200, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.position);
        ASSERT_TRUE(user.Scroll(kSlider, c.code, c.position));
        EXPECT_EQ(slider->GetPos(), c.thumb);
        ASSERT_FALSE(dialog.scrolls.empty());
        EXPECT_EQ(dialog.scrolls.back(), (std::pair<UINT, UINT>{c.code, c.carried}));
    }
    EXPECT_EQ(dialog.FocusId(), kSlider);
}

TEST_F(UserInputTest, TheSliderKeepsItsPositionWithinItsRange) {
    auto* slider = static_cast<CSliderCtrl*>(dialog.GetDlgItem(kSlider));
    slider->SetRange(-50, 200);
    slider->SetPos(400);
    EXPECT_EQ(slider->GetPos(), 200);
    slider->SetPos(-51);
    EXPECT_EQ(slider->GetPos(), -50);
    slider->SetPos(150);
    // Narrowing the range moves a position that no longer fits: 150 becomes 100.
    slider->SetRange(0, 100);
    EXPECT_EQ(slider->GetPos(), 100);
}

TEST_F(UserInputTest, ReleasingTheTrackbarNotifiesTheDialog) {
    ASSERT_TRUE(user.ReleaseCapture(kSlider));
    // The records hold int, so the code is cast to match.
    EXPECT_EQ(dialog.notifications, std::vector<int>{static_cast<int>(NM_RELEASEDCAPTURE)});
}

TEST_F(UserInputTest, ChoosingAnItemSelectsItAndTellsTheDialog) {
    ASSERT_TRUE(user.ChooseItem(kSortedList, 0));
    EXPECT_EQ(state(kSortedList).text, "Mixed");
    EXPECT_EQ(dialog.commands.back(), (Command{kSortedList, CBN_SELCHANGE}));
    // The list has two items, 0 and 1. An index past the end is refused and the earlier choice
    // stays.
    EXPECT_FALSE(user.ChooseItem(kSortedList, 2));
    EXPECT_EQ(state(kSortedList).curSel, 0);
}

TEST_F(UserInputTest, AMessageBoxWithoutCaptionShowsTheProgramTitle) {
    ui::SetProgramTitle("QuellmarkTest");
    dialog.MessageBox("Hello");
    dialog.MessageBox("There", "Own caption", MB_OK | MB_ICONERROR);
    ASSERT_EQ(host.Boxes().size(), 2u);
    EXPECT_EQ(host.Boxes()[0].caption, "QuellmarkTest");
    EXPECT_EQ(host.Boxes()[0].ownerTemplate, 900);
    EXPECT_EQ(host.Boxes()[1].caption, "Own caption");
    EXPECT_EQ(host.Boxes()[1].type, MB_OK | MB_ICONERROR);
    // The title is not part of the dialog and would outlive this test, so it is put back to empty.
    ui::SetProgramTitle("");
}

TEST_F(UserInputTest, SendMessageReachesChecksAndLimits) {
    CWnd* box = dialog.GetDlgItem(kCheck);
    box->SendMessage(BM_SETCHECK, BST_CHECKED);
    EXPECT_EQ(box->SendMessage(BM_GETCHECK), BST_CHECKED);
    // The limit set by message works on typing just as LimitText does: of "abc" only "ab" goes in.
    dialog.GetDlgItem(kEdit)->SendMessage(EM_LIMITTEXT, 2);
    ASSERT_TRUE(user.Focus(kEdit));
    user.TypeText("abc");
    EXPECT_EQ(state(kEdit).text, "ab");
}

TEST_F(UserInputTest, GetWindowTextCopiesAtMostOneLessThanTheBuffer) {
    dialog.GetDlgItem(kEdit)->SetWindowText("12345");
    // The buffer is filled with 'x' so that a missing terminator would show. Of its four places
    // three take characters and the last the terminating zero, which the returned count leaves
    // out.
    char buffer[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(dialog.GetDlgItem(kEdit)->GetWindowText(buffer, 4), 3);
    EXPECT_STREQ(buffer, "123");
}

} // namespace
} // namespace qmtest
