#include "caption_fit.h"
#include "tests/ui/test_dialog.h"
#include "view/dialog_units.h"
#include "view/dialog_window.h"

#include <QApplication>
#include <QPixmap>

#include <gtest/gtest.h>

#include <vector>

namespace qmtest {
namespace {

TEST(DialogUnitsTest, RectanglesScaleByTheBaseUnitsAndRoundHalfAwayFromZero) {
    struct Case {
        ui::DlgRect rect;
        view::BaseUnits units;
        QRect pixels;
    };
    const Case cases[] = {
        {{13, 13, 358, 44}, {6, 13}, QRect(20, 21, 537, 72)}, // 19.5 -> 20, 71.5 -> 72
        {{0, 0, 4, 8}, {7, 16}, QRect(0, 0, 7, 16)},
        {{1, 1, 1, 1}, {6, 13}, QRect(2, 2, 2, 2)}, // 1.5 -> 2, 1.625 -> 2
        {{-2, -4, 10, 10}, {6, 12}, QRect(-3, -6, 15, 15)},
        {{378, 428, 40, 12}, {6.41, 12}, QRect(606, 642, 64, 18)}, // the fraction counts
    };
    for (const Case& c : cases) {
        EXPECT_EQ(view::MapDialogRect(c.rect, c.units), c.pixels)
            << c.rect.x << "," << c.rect.y << " " << c.rect.cx << "x" << c.rect.cy;
    }
}

TEST(DialogUnitsTest, BaseUnitsAreTheFontsAverageLetterWidthAndHeight) {
    QFont font = QApplication::font();
    font.setPointSize(10);
    const view::BaseUnits small = view::BaseUnitsOf(font);
    font.setPointSize(20);
    const view::BaseUnits large = view::BaseUnitsOf(font);
    EXPECT_GT(small.x, 0);
    EXPECT_EQ(small.y, QFontMetrics(QFont(QApplication::font().family(), 10)).height());
    EXPECT_NEAR(large.x / small.x, 2.0, 0.1) << "twice the font, twice the unit";
    EXPECT_NEAR(large.y / small.y, 2.0, 0.1);
}

TEST(DialogWindowTest, EveryControlStandsAtItsTemplateRectangle) {
    TestDialog dialog;
    ASSERT_TRUE(dialog.Create());
    view::DialogWindow window(ui::StateOf(dialog), ui::InputTo(dialog), nullptr);
    const view::BaseUnits units = window.Units();
    EXPECT_EQ(window.size(), view::MapDialogSize(TestTemplate().cx, TestTemplate().cy, units));
    const auto controls = TestTemplate().controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const QRect expected = view::MapDialogRect(controls[i].rect, units);
        const QWidget& widget = *window.ControlWidget(static_cast<int>(i));
        const QRect shown = widget.geometry();
        EXPECT_EQ(shown.x(), expected.x()) << "control " << i;
        EXPECT_EQ(shown.width(), expected.width()) << "control " << i;
        const ui::ControlKind kind = controls[i].kind;
        if (kind == ui::ControlKind::CheckBox || kind == ui::ControlKind::RadioButton) {
            // As high as its mark and text need, in the middle of its rectangle.
            EXPECT_TRUE(CaptionOverflow(widget).isEmpty()) << "control " << i;
            EXPECT_LE(shown.height(),
                      std::max(expected.height(), widget.fontMetrics().height() * 2))
                << "control " << i;
            EXPECT_LE(std::abs(shown.center().y() - expected.center().y()), 1) << "control " << i;
        } else if (ui::IsListKind(kind)) {
            EXPECT_EQ(shown.y(), expected.y()) << "control " << i;
            EXPECT_LE(shown.height(), expected.height()) << "a closed list is no higher";
        } else {
            EXPECT_EQ(shown.topLeft(), expected.topLeft()) << "control " << i;
            EXPECT_EQ(shown.height(), expected.height()) << "control " << i;
        }
    }
}

} // namespace
} // namespace qmtest
