/*
 * Checks how a numeric edit field treats typed, pasted and program-set text, and how the number is
 * read from the start of a text. The field tests share a small dialog that the fixture creates and
 * focuses before each test, with a checkbox beside the field as somewhere else to click. Filtering
 * happens per typed character, the length limit applies to typing and pasting, and the cap at 100
 * runs when the field loses focus. A test must therefore move the focus away before it can expect
 * a capped number.
 */
#include "dialogs/number_edit.h"
#include "editing/number_text.h"
#include "tests/support/scripted_host.h"
#include "ui/dialog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kOdds = 40;
constexpr int kOther = 41;

const ui::ControlTemplate kControls[] = {
    {kOdds,
     ui::ControlKind::Edit,
     "",
     ui::kTabStop | ui::kBorder | ui::kAutoHScroll,
     {10, 10, 25, 14}},
    {kOther, ui::ControlKind::CheckBox, "Other", ui::kTabStop, {10, 30, 50, 10}},
    {IDOK, ui::ControlKind::DefPushButton, "OK", ui::kTabStop, {10, 50, 50, 14}},
};
const ui::DialogTemplate kTemplate{901, "Odds", 100, 70, "MS Sans Serif", 8, ui::kPopup, kControls};

// A dialog with one odds field, limited to 3 typed characters as the main dialog does.
class OddsDialog : public CDialog {
public:
    OddsDialog() : CDialog(kTemplate) {}
    CNumberEdit odds;

    // The base call comes first because it runs the data exchange that ties odds to its control;
    // LimitText needs that control.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        odds.LimitText(3);
        return TRUE;
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kOdds, odds); }
};

class NumberEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Create());
        ASSERT_TRUE(ui::InputTo(dialog).Focus(kOdds));
    }
    // Reads the control's text at the time of the call, so call it again after each action.
    const std::string& text() { return ui::StateOf(dialog).Find(kOdds)->text; }
    // Leaves the field the way a user does: by clicking another control.
    void leave() { ASSERT_TRUE(ui::InputTo(dialog).Click(kOther)); }

    // Declared before the dialog, so it is constructed first and destroyed last, and is there for
    // any message box during the dialog's life.
    qmtest::ScriptedHost host;
    OddsDialog dialog;
};

// Of "a-. +x1e" the 1 alone gets in. Character 8 then removes the typed 2, and the tab, return,
// escape and accented letter after it leave the text alone.
TEST_F(NumberEditTest, OnlyDigitsBackspaceAndTabAreTaken) {
    ui::InputTo(dialog).TypeText("a-. +x1e");
    EXPECT_EQ(text(), "1");
    ui::InputTo(dialog).TypeText("2");
    ui::InputTo(dialog).TypeChar(8);
    ui::InputTo(dialog).TypeChar(9);
    ui::InputTo(dialog).TypeChar(13);
    ui::InputTo(dialog).TypeChar(0x1B);
    ui::InputTo(dialog).TypeChar(0xE9); // a letter beyond ASCII
    EXPECT_EQ(text(), "1");
    EXPECT_TRUE(host.Boxes().empty()) << "dropped without a sound or a message";
}

TEST_F(NumberEditTest, TypingStopsAtThreeCharacters) {
    ui::InputTo(dialog).TypeText("1234");
    EXPECT_EQ(text(), "123");
}

// A text that reads as zero stays as typed, so "", "00" and "000" survive, while "050" is
// rewritten as "50" and "101" becomes "100".
TEST_F(NumberEditTest, LeavingTheFieldCapsAndRewritesTheNumber) {
    const struct {
        const char* typed;
        const char* after;
    } cases[] = {
        {"150", "100"}, {"999", "100"}, {"100", "100"}, {"050", "50"},  {"7", "7"},
        {"", ""},       {"0", "0"},     {"00", "00"},   {"000", "000"}, {"101", "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The last case left its text in the field and the focus on the checkbox, so both are put
        // back before typing.
        dialog.GetDlgItem(kOdds)->SetWindowText("");
        ASSERT_TRUE(ui::InputTo(dialog).Focus(kOdds));
        ui::InputTo(dialog).TypeText(c.typed);
        // Checked before the focus moves, so that a later change can be put down to the focus
        // loss.
        ASSERT_EQ(text(), c.typed);
        leave();
        EXPECT_EQ(text(), c.after);
    }
}

// Pasting skips the digit filter, so "-5" and "5x" get in. "1500" is cut to "150" by the limit and
// becomes "100" on leaving; "abc" and "-0" read as zero and stay.
TEST_F(NumberEditTest, PastedTextMeetsOnlyTheLimitAndTheFocusLossRule) {
    const struct {
        const char* pasted;
        const char* inField;
        const char* after;
    } cases[] = {
        {"-5", "-5", "-5"},    {"5x", "5x", "5"},  {" 42", " 42", "42"},
        {"abc", "abc", "abc"}, {"-0", "-0", "-0"}, {"1500", "150", "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        dialog.GetDlgItem(kOdds)->SetWindowText("");
        ASSERT_TRUE(ui::InputTo(dialog).Focus(kOdds));
        ASSERT_TRUE(ui::InputTo(dialog).Paste(c.pasted));
        ASSERT_EQ(text(), c.inField);
        leave();
        EXPECT_EQ(text(), c.after);
    }
}

// Enter reaches the default button without moving the focus, so code that runs on OK can still
// meet "999" in the field and has to cap it itself.
TEST_F(NumberEditTest, TheRuleRunsOnTabAndOnAClickButNotOnEnter) {
    ui::InputTo(dialog).TypeText("999");
    ASSERT_TRUE(ui::InputTo(dialog).PressTab());
    EXPECT_EQ(text(), "100");

    ASSERT_TRUE(ui::InputTo(dialog).Focus(kOdds));
    ui::InputTo(dialog).TypeText("999");
    ASSERT_TRUE(ui::InputTo(dialog).PressEnter());
    EXPECT_EQ(text(), "999") << "Enter confirms with the field still focused";
}

TEST_F(NumberEditTest, ProgramSetTextIsNotCappedByTheLimit) {
    dialog.odds.SetWindowText("-100");
    EXPECT_EQ(text(), "-100");
}

// Reading skips leading blanks, takes one sign and stops at the first character that is no digit,
// so "1 2" gives 1. No digits give 0, and numbers too large for an int stop at its ends. The
// smallest int is written as a subtraction because 2147483648 does not fit an int literal.
TEST(LeadingIntegerTest, ReadsSignAndLeadingDigitsOnly) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"12x", 12},
        {" 7", 7},
        {"\t-5", -5},
        {"+8", 8},
        {"-", 0},
        {"1 2", 1},
        {"050", 50},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"-2147483649", -2147483647 - 1},
        {"999999999999999", 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(editing::LeadingInteger(c.text), c.value);
    }
}

} // namespace
