#include "view_dialog_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace qmtest {
namespace {

using Command = std::pair<int, int>;
using Scroll = std::pair<UINT, UINT>;

const QString& kTitle = kTestTitle;

class ViewInputTest : public ViewDialogTest {
protected:
    QString ShownText(QWidget& window, int id) {
        return static_cast<QLineEdit&>(ControlOf(window, id)).text();
    }
};

TEST_F(ViewInputTest, TypedCharactersGoThroughTheFieldAndLeavingItCapsTheNumber) {
    script.InWindow(kTitle, [&](QWidget& w) {
        ASSERT_TRUE(FocusIsOn(w, kCheck)) << "the first tab stop";
        PressKey(Qt::Key_Tab);
        ASSERT_TRUE(FocusIsOn(w, kEdit));
        TypeKeys(QStringLiteral("a1b-5.0 z"));
        EXPECT_EQ(State(kEdit).text, "150") << "only digits are taken";
        EXPECT_EQ(ShownText(w, kEdit), QStringLiteral("150"));
        PressKey(Qt::Key_Tab);
        EXPECT_EQ(State(kEdit).text, "100");
        EXPECT_EQ(ShownText(w, kEdit), QStringLiteral("100"));
        EXPECT_TRUE(FocusIsOn(w, kList)) << "the next tab stop";
        PressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(ViewInputTest, EnterPressesTheDefaultButtonWithoutMovingTheFocus) {
    script.InWindow(kTitle, [&](QWidget& w) {
        PressKey(Qt::Key_Tab);
        ASSERT_TRUE(FocusIsOn(w, kEdit));
        TypeKeys(QStringLiteral("999"));
        PressKey(Qt::Key_Return);
        EXPECT_EQ(State(kEdit).text, "999") << "the field was never left";
    });
    EXPECT_EQ(Run(), IDOK);
    ASSERT_FALSE(dialog.commands.empty());
    EXPECT_EQ(dialog.commands.back(), (Command{IDOK, BN_CLICKED}));
    EXPECT_EQ(dialog.focusAtCommand.back(), kEdit);
}

TEST_F(ViewInputTest, AClickOnOkLeavesTheFieldFirst) {
    script.InWindow(kTitle, [&](QWidget& w) {
        PressKey(Qt::Key_Tab);
        ASSERT_TRUE(FocusIsOn(w, kEdit));
        TypeKeys(QStringLiteral("999"));
        ClickControl(w, IDOK);
        EXPECT_EQ(State(kEdit).text, "100");
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(dialog.focusAtCommand.back(), IDOK);
}

TEST_F(ViewInputTest, ClicksOnChecksAndRadiosAreTheDialogsToDecide) {
    script.InWindow(kTitle, [&](QWidget& w) {
        auto& check = static_cast<QCheckBox&>(ControlOf(w, kCheck));
        ClickControl(w, kCheck);
        EXPECT_EQ(State(kCheck).check, BST_CHECKED);
        EXPECT_TRUE(check.isChecked());

        ClickControl(w, kRadioA);
        ClickControl(w, kRadioC);
        ClickControl(w, kRadioB);
        EXPECT_EQ(State(kRadioA).check, BST_UNCHECKED) << "B's group";
        EXPECT_EQ(State(kRadioC).check, BST_CHECKED) << "another group";
        EXPECT_FALSE(static_cast<QRadioButton&>(ControlOf(w, kRadioA)).isChecked());
        EXPECT_TRUE(static_cast<QRadioButton&>(ControlOf(w, kRadioB)).isChecked());

        // A control the program disables takes no clicks.
        dialog.GetDlgItem(kCheck)->EnableWindow(FALSE);
        EXPECT_FALSE(check.isEnabled());
        ClickControl(w, kCheck);
        EXPECT_EQ(State(kCheck).check, BST_CHECKED);
        EXPECT_TRUE(check.isChecked());
        PressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    const std::vector<Command> clicks{{kCheck, BN_CLICKED},
                                      {kRadioA, BN_CLICKED},
                                      {kRadioC, BN_CLICKED},
                                      {kRadioB, BN_CLICKED},
                                      {IDCANCEL, BN_CLICKED}};
    EXPECT_EQ(dialog.commands, clicks);
}

TEST_F(ViewInputTest, TrackbarKeysSendTheirScrollCodesThenTheEndOfTheMove) {
    script.InWindow(kTitle, [&](QWidget& w) {
        auto& slider = static_cast<QSlider&>(ControlOf(w, kSlider));
        ClickControl(w, kSlider); // beside the thumb: one page
        ASSERT_TRUE(FocusIsOn(w, kSlider));
        EXPECT_EQ(slider.value(), 20);
        PressKey(Qt::Key_Right);
        EXPECT_EQ(State(kSlider).pos, 21);
        EXPECT_EQ(slider.value(), 21);
        PressKey(Qt::Key_PageDown);
        EXPECT_EQ(slider.value(), 41);
        PressKey(Qt::Key_Up);
        EXPECT_EQ(slider.value(), 40) << "up is towards the minimum";
        PressKey(Qt::Key_End);
        EXPECT_EQ(slider.value(), 100);
        PressKey(Qt::Key_Home);
        EXPECT_EQ(slider.value(), 0);
        PressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    const std::vector<Scroll> expected{{TB_PAGEDOWN, 0}, {TB_ENDTRACK, 0}, {TB_LINEDOWN, 0},
                                       {TB_ENDTRACK, 0}, {TB_PAGEDOWN, 0}, {TB_ENDTRACK, 0},
                                       {TB_LINEUP, 0},   {TB_ENDTRACK, 0}, {TB_BOTTOM, 0},
                                       {TB_ENDTRACK, 0}, {TB_TOP, 0},      {TB_ENDTRACK, 0}};
    EXPECT_EQ(dialog.scrolls, expected);
    EXPECT_EQ(dialog.notifications, std::vector<int>{NM_RELEASEDCAPTURE}) << "after the click";
}

TEST_F(ViewInputTest, DraggingTheThumbTracksThenReleasesIt) {
    script.InWindow(kTitle, [&](QWidget& w) {
        auto& slider = static_cast<QSlider&>(ControlOf(w, kSlider));
        QStyleOptionSlider option;
        option.initFrom(&slider);
        option.orientation = Qt::Horizontal;
        option.minimum = slider.minimum();
        option.maximum = slider.maximum();
        option.sliderPosition = slider.sliderPosition();
        option.sliderValue = slider.value();
        const QRect thumb = slider.style()->subControlRect(QStyle::CC_Slider, &option,
                                                           QStyle::SC_SliderHandle, &slider);
        QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, thumb.center());
        QTest::mouseMove(&slider, thumb.center() + QPoint(slider.width() / 2, 0));
        QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier,
                            thumb.center() + QPoint(slider.width() / 2, 0));
        EXPECT_GT(State(kSlider).pos, 30);
        EXPECT_EQ(slider.value(), State(kSlider).pos);
        PressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    ASSERT_GE(dialog.scrolls.size(), 3u);
    const std::size_t n = dialog.scrolls.size();
    EXPECT_EQ(dialog.scrolls[0].first, TB_THUMBTRACK);
    EXPECT_EQ(dialog.scrolls[n - 2].first, TB_THUMBPOSITION);
    EXPECT_EQ(dialog.scrolls[n - 2].second, dialog.scrolls[n - 3].second) << "where it was let go";
    EXPECT_EQ(dialog.scrolls[n - 1], (Scroll{TB_ENDTRACK, 0}));
    EXPECT_EQ(dialog.notifications, std::vector<int>{NM_RELEASEDCAPTURE});
}

TEST_F(ViewInputTest, ArrowKeysInAListChooseItsItems) {
    script.InWindow(kTitle, [&](QWidget& w) {
        PressKey(Qt::Key_Tab);
        PressKey(Qt::Key_Tab);
        ASSERT_TRUE(FocusIsOn(w, kList));
        PressKey(Qt::Key_Down);
        PressKey(Qt::Key_Down);
        EXPECT_EQ(State(kList).curSel, 1);
        EXPECT_EQ(static_cast<QComboBox&>(ControlOf(w, kList)).currentText(),
                  QStringLiteral("Commodore"));
        PressKey(Qt::Key_Return);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(dialog.listIndex, 1) << "OK read the chosen item";
    EXPECT_EQ(
        std::count(dialog.commands.begin(), dialog.commands.end(), Command{kList, CBN_SELCHANGE}),
        2);
}

TEST_F(ViewInputTest, PastingDeletingAndCaretKeysEditTheControlsText) {
    script.InWindow(kTitle, [&](QWidget& w) {
        PressKey(Qt::Key_Tab);
        ASSERT_TRUE(FocusIsOn(w, kEdit));
        QApplication::clipboard()->setText(QStringLiteral("5x"));
        PressKey(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(State(kEdit).text, "5x") << "pasted text is not filtered";
        PressKey(Qt::Key_Home);
        EXPECT_EQ(State(kEdit).selEnd, 0u) << "the caret moved";
        PressKey(Qt::Key_Delete);
        EXPECT_EQ(State(kEdit).text, "x");
        PressKey(Qt::Key_End, Qt::ShiftModifier);
        EXPECT_EQ(State(kEdit).selStart, 0u);
        EXPECT_EQ(State(kEdit).selEnd, 1u);
        PressKey(Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(State(kEdit).text, "");
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("x"));
        TypeKeys(QStringLiteral("7"));
        PressKey(Qt::Key_Backspace);
        EXPECT_EQ(ShownText(w, kEdit), QString());
        PressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

} // namespace
} // namespace qmtest
