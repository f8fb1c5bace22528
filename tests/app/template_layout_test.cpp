// The layout of the programs' own dialogs in the Qt view: a resizable template keeps its
// controls in place, and every caption fits its control at the default font and larger.
#include "every_template.h"
#include "res/op/templates.h"
#include "tests/ui/test_dialog.h"
#include "tests/view/caption_fit.h"
#include "view/dialog_window.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <vector>

namespace qmtest {
namespace {

TEST(DialogWindowTest, AResizableTemplateKeepsItsControlsWhereTheyAre) {
    CDialog dialog(res::op::kMainDialog);
    ASSERT_TRUE(dialog.Create());
    view::DialogWindow window(ui::StateOf(dialog), ui::InputTo(dialog), nullptr);
    window.show();
    QWidget* ok = window.ControlWidgetById(IDOK);
    const QRect before = ok->geometry();
    const QSize size = window.size();
    EXPECT_NE(window.minimumSize(), window.maximumSize()) << "the user may resize it";
    window.resize(size + QSize(120, 80));
    QApplication::processEvents();
    EXPECT_EQ(ok->geometry(), before);

    TestDialog fixed;
    ASSERT_TRUE(fixed.Create());
    view::DialogWindow fixedWindow(ui::StateOf(fixed), ui::InputTo(fixed), nullptr);
    EXPECT_EQ(fixedWindow.minimumSize(), fixedWindow.maximumSize()) << "no sizing border";
}

// The captions of a template that do not fit their controls when its font is this large.
std::vector<QString> Overflows(const ui::DialogTemplate& dialogTemplate, int pointSize) {
    ui::DialogTemplate scaled = dialogTemplate;
    scaled.pointSize = pointSize;
    CDialog dialog(scaled);
    dialog.Create();
    view::DialogWindow window(ui::StateOf(dialog), ui::InputTo(dialog), nullptr);
    window.show();
    std::vector<QString> overflows;
    for (std::size_t i = 0; i < scaled.controls.size(); ++i) {
        const QString overflow = CaptionOverflow(*window.ControlWidget(static_cast<int>(i)));
        if (!overflow.isEmpty()) {
            overflows.push_back(QStringLiteral("control %1: %2").arg(i).arg(overflow));
        }
    }
    return overflows;
}

TEST(DialogWindowTest, EveryCaptionOfTheProgramsDialogsFitsAtTheDefaultFontAndLarger) {
    for (const ui::DialogTemplate* dialog : EveryTemplate()) {
        for (int pointSize : {8, 11, 14}) {
            for (const QString& overflow : Overflows(*dialog, pointSize)) {
                ADD_FAILURE() << dialog->caption << ", " << pointSize
                              << " pt: " << overflow.toStdString();
            }
        }
    }
}

} // namespace
} // namespace qmtest
