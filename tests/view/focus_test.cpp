// The keyboard focus as the user sees it: every kind of control that can take the focus
// is drawn differently with it than without it, under Qt's default look and the Windows
// one, however the dialog moved the focus there.
#include "scoped_style.h"
#include "view_dialog_test.h"

#include <QImage>

#include <gtest/gtest.h>

namespace qmtest {
namespace {

// The control as it is drawn now.
QImage Drawn(QWidget& window, int id) {
    return ControlOf(window, id).grab().toImage();
}

class ViewFocusTest : public ViewDialogTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ViewFocusTest, EveryKindOfControlIsDrawnDifferentlyWithTheFocus) {
    const ScopedStyle style(GetParam());
    struct Case {
        int id;
        const char* kind;
    };
    const Case cases[] = {
        {kCheck, "check box"}, {kEdit, "field"},    {kReadOnly, "read-only field"},
        {kList, "list"},       {kSlider, "slider"}, {kRadioA, "radio button"},
        {IDOK, "push button"}, // the default button with and without the focus
    };
    script.InWindow(kTestTitle, [&](QWidget& w) {
        for (const Case& c : cases) {
            // The focus elsewhere, then on the control, then elsewhere again, as the
            // dialog moves it (the mouse and the dialog's own moves included).
            const int elsewhere = c.id == kCheck ? kButton : kCheck;
            ASSERT_TRUE(ui::InputTo(dialog).Focus(elsewhere));
            const QImage before = Drawn(w, c.id);
            ASSERT_TRUE(ui::InputTo(dialog).Focus(c.id));
            ASSERT_TRUE(FocusIsOn(w, c.id)) << c.kind;
            const QImage focused = Drawn(w, c.id);
            ASSERT_TRUE(ui::InputTo(dialog).Focus(elsewhere));
            const QImage after = Drawn(w, c.id);
            EXPECT_NE(focused, before) << c.kind << " looks the same with the focus";
            EXPECT_EQ(after, before) << c.kind << " keeps a mark of the focus it lost";
        }
        PressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(Styles, ViewFocusTest, ::testing::ValuesIn(kCheckedStyles));

} // namespace
} // namespace qmtest
