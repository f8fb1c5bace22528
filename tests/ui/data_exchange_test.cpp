#include "tests/support/scripted_host.h"
#include "tests/ui/test_dialog.h"

#include <gtest/gtest.h>

namespace qmtest {
namespace {

class DataExchangeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dialog.Create()); }

    ScriptedHost host;
    TestDialog dialog;
};

TEST_F(DataExchangeTest, CheckShowsValuesOutsideZeroToTwoAsClear) {
    const struct {
        int value;
        int shown;
    } cases[] = {{-1, BST_UNCHECKED}, {0, BST_UNCHECKED}, {1, BST_CHECKED},
                 {2, BST_CHECKED},    {3, BST_UNCHECKED}, {1000, BST_UNCHECKED}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        dialog.check = c.value;
        ASSERT_TRUE(dialog.UpdateData(FALSE));
        EXPECT_EQ(ui::StateOf(dialog).Find(kCheck)->check, c.shown);
        dialog.check = 77;
        ASSERT_TRUE(dialog.UpdateData(TRUE));
        EXPECT_EQ(dialog.check, c.shown) << "read back as 0 or 1";
    }
}

TEST_F(DataExchangeTest, FloatShowsSixSignificantDigits) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {1.0f, "1"},
        {1.25f, "1.25"},
        {0.5f, "0.5"},
        {1.1f, "1.1"},
        {1.29f, "1.29"},
        {2.23f, "2.23"},
        {5.0f, "5"},
        {0.0f, "0"},
        {3.0f, "3"},
        {-2.5f, "-2.5"},
        {1.2345678f, "1.23457"},
        {123456789.0f, "1.23457e+08"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        dialog.number = c.value;
        ASSERT_TRUE(dialog.UpdateData(FALSE));
        EXPECT_EQ(ui::StateOf(dialog).Find(kReadOnly)->text, c.text);
    }
}

TEST_F(DataExchangeTest, FloatReadsTheShownTextRoundedToSinglePrecision) {
    const struct {
        const char* text;
        float value;
    } cases[] = {{"1.1", 1.1f}, {" 2.5 ", 2.5f}, {"1.29", 1.29f},      {"-0.5", -0.5f},
                 {"+3", 3.0f},  {"1e2", 100.0f}, {"1.23457", 1.23457f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        dialog.GetDlgItem(kReadOnly)->SetWindowText(c.text);
        ASSERT_TRUE(dialog.UpdateData(TRUE));
        EXPECT_EQ(dialog.number, c.value);
    }
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(DataExchangeTest, FloatTextThatIsNoNumberFailsThePassAndSaysSo) {
    for (const char* text : {"abc", "", "1.5x", "inf", "nan", "--1", "0x10"}) {
        SCOPED_TRACE(text);
        dialog.GetDlgItem(kReadOnly)->SetWindowText(text);
        dialog.number = 7.0f;
        dialog.listText = "unchanged";
        EXPECT_FALSE(dialog.UpdateData(TRUE));
        EXPECT_EQ(dialog.number, 7.0f);
        // The bindings after the failing one are not read.
        EXPECT_EQ(dialog.listText, "unchanged");
        ASSERT_FALSE(host.Boxes().empty());
        EXPECT_EQ(host.Boxes().back().text, "Please enter a number.");
        EXPECT_EQ(dialog.FocusId(), kReadOnly);
    }
}

TEST_F(DataExchangeTest, SortedListShowsItsItemsSorted) {
    const ui::ControlState* list = ui::StateOf(dialog).Find(kSortedList);
    ASSERT_EQ(list->items.size(), 2u);
    EXPECT_EQ(list->items[0], "Mixed");
    EXPECT_EQ(list->items[1], "Single");
    // The unsorted list keeps the template's order.
    EXPECT_EQ(ui::StateOf(dialog).Find(kList)->items[0], "Captain");
    EXPECT_EQ(ui::StateOf(dialog).Find(kList)->items[2], "Admiral");
}

TEST_F(DataExchangeTest, ListTextSelectsTheFirstItemThatBeginsWithItIgnoringCase) {
    const struct {
        const char* before; // selected first, to see what an unmatched text leaves
        const char* shown;
        const char* selected;
    } cases[] = {
        {"Single", "mixed", "Mixed"}, {"Mixed", "SINGLE", "Single"}, {"Mixed", "s", "Single"},
        {"Single", "Mix", "Mixed"},   {"Single", "x", "Single"},     {"Mixed", "Singles", "Mixed"},
        {"Single", "", "Mixed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        dialog.listText = c.before;
        ASSERT_TRUE(dialog.UpdateData(FALSE));
        dialog.listText = c.shown;
        ASSERT_TRUE(dialog.UpdateData(FALSE));
        EXPECT_EQ(ui::StateOf(dialog).Find(kSortedList)->text, c.selected);
        // Reading gives the item's own text, not what was shown.
        ASSERT_TRUE(dialog.UpdateData(TRUE));
        EXPECT_EQ(dialog.listText, c.selected);
    }
}

TEST_F(DataExchangeTest, ListIndexSelectsNothingForMinusOneOrBeyondTheItems) {
    const struct {
        int shown;
        int read;
    } cases[] = {{0, 0}, {2, 2}, {1, 1}, {-1, -1}, {3, -1}, {-7, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        dialog.listIndex = c.shown;
        ASSERT_TRUE(dialog.UpdateData(FALSE));
        EXPECT_EQ(ui::StateOf(dialog).Find(kList)->curSel, c.read);
        dialog.listIndex = 99;
        ASSERT_TRUE(dialog.UpdateData(TRUE));
        EXPECT_EQ(dialog.listIndex, c.read);
    }
}

TEST_F(DataExchangeTest, AChosenItemIsWhatTheBindingsRead) {
    ASSERT_TRUE(ui::InputTo(dialog).ChooseItem(kList, 1));
    ASSERT_TRUE(ui::InputTo(dialog).ChooseItem(kSortedList, 1));
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.listIndex, 1);
    EXPECT_EQ(dialog.listText, "Single");
}

} // namespace
} // namespace qmtest
