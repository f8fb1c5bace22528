// The dialog manager's keys, the default look and the wheel on real widgets.
#include "view_dialog_test.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>

namespace qmtest {
namespace {

const QString& kTitle = kTestTitle;

bool ShownAsDefault(QWidget& window, int id) {
    return static_cast<QPushButton&>(ControlOf(window, id)).isDefault();
}

// The wheel turned over a control: `eighths` of a degree away from the user.
void TurnWheel(QWidget& control, int eighths) {
    const QPointF at = QRectF(control.rect()).center();
    QWheelEvent wheel(at, control.mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&control, &wheel);
}

class ViewKeyboardTest : public ViewDialogTest {};

TEST_F(ViewKeyboardTest, TabReachesTheRadioButtonsAndTheArrowKeysChooseThem) {
    script.InWindow(kTitle, [&](QWidget& w) {
        ASSERT_TRUE(FocusIsOn(w, kCheck));
        for (int i = 0; i < 5; ++i) {
            PressKey(Qt::Key_Tab); // the edit, both lists, the slider, the first radio set
        }
        ASSERT_TRUE(FocusIsOn(w, kRadioA));
        PressKey(Qt::Key_Down);
        EXPECT_TRUE(FocusIsOn(w, kRadioB));
        EXPECT_EQ(State(kRadioB).check, BST_CHECKED);
        EXPECT_TRUE(static_cast<QRadioButton&>(ControlOf(w, kRadioB)).isChecked());
        PressKey(Qt::Key_Right);
        EXPECT_TRUE(FocusIsOn(w, kRadioA)) << "round inside the set";
        EXPECT_FALSE(static_cast<QRadioButton&>(ControlOf(w, kRadioB)).isChecked());
        PressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    const std::pair<int, int> chosen{kRadioB, BN_CLICKED};
    EXPECT_NE(std::find(dialog.commands.begin(), dialog.commands.end(), chosen),
              dialog.commands.end());
}

TEST_F(ViewKeyboardTest, TheDefaultLookFollowsTheFocus) {
    script.InWindow(kTitle, [&](QWidget& w) {
        EXPECT_TRUE(ShownAsDefault(w, IDOK));
        PressKey(Qt::Key_Backtab);
        ASSERT_TRUE(FocusIsOn(w, IDCANCEL));
        EXPECT_TRUE(ShownAsDefault(w, IDCANCEL));
        EXPECT_FALSE(ShownAsDefault(w, IDOK));
        PressKey(Qt::Key_Left);
        ASSERT_TRUE(FocusIsOn(w, IDOK));
        PressKey(Qt::Key_Left);
        ASSERT_TRUE(FocusIsOn(w, kButton));
        EXPECT_TRUE(ShownAsDefault(w, kButton));
        EXPECT_TRUE(
            QAccessible::queryAccessibleInterface(&ControlOf(w, kButton))->state().defaultButton);
        EXPECT_FALSE(ShownAsDefault(w, IDOK));
        PressKey(Qt::Key_Tab);
        PressKey(Qt::Key_Tab);
        PressKey(Qt::Key_Tab);
        ASSERT_TRUE(FocusIsOn(w, kCheck)) << "round to the first tab stop";
        EXPECT_TRUE(ShownAsDefault(w, IDOK));
        EXPECT_FALSE(ShownAsDefault(w, kButton));
        PressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(ViewKeyboardTest, TheWheelMovesTheSliderAndAFocusedListOnly) {
    script.InWindow(kTitle, [&](QWidget& w) {
        auto& slider = static_cast<QSlider&>(ControlOf(w, kSlider));
        TurnWheel(slider, -120);
        EXPECT_EQ(State(kSlider).pos, 1) << "a notch towards the user is the Down key";
        TurnWheel(slider, -60);
        EXPECT_EQ(State(kSlider).pos, 1) << "half a notch is not yet a step";
        TurnWheel(slider, -60);
        EXPECT_EQ(State(kSlider).pos, 2);
        EXPECT_EQ(slider.value(), 2);

        auto& list = static_cast<QComboBox&>(ControlOf(w, kList));
        TurnWheel(list, -120);
        EXPECT_EQ(State(kList).curSel, -1) << "the list has no focus";
        ui::InputTo(dialog).Focus(kList);
        TurnWheel(list, -120);
        TurnWheel(list, -120);
        EXPECT_EQ(State(kList).curSel, 1);
        EXPECT_EQ(list.currentIndex(), 1);
        PressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(dialog.scrolls.front(), (std::pair<UINT, UINT>{TB_LINEDOWN, 0}));
}

TEST_F(ViewKeyboardTest, AFieldLosesTheFocusWhenItsWindowDoes) {
    script.InWindow(kTitle, [&](QWidget& w) {
        PressKey(Qt::Key_Tab);
        ASSERT_TRUE(FocusIsOn(w, kEdit));
        TypeKeys(QStringLiteral("150"));
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&w, &deactivate);
        EXPECT_EQ(State(kEdit).text, "100") << "another window has the keyboard";
        EXPECT_FALSE(ui::StateOf(dialog).IsActive());
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &activate);
        EXPECT_TRUE(ui::StateOf(dialog).IsActive());
        EXPECT_EQ(dialog.FocusId(), kEdit);
        PressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

} // namespace
} // namespace qmtest
