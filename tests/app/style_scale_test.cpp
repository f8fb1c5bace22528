// Every dialog of the program under Qt's Fusion and Windows styles, at the scale factor
// this run has (the build runs it at 1, 1.25, 1.5 and 2): every caption whole, check marks
// and closed lists included, and no control over another. A screenshot of each is written
// for people to look at; nothing compares them.
#include "every_template.h"
#include "tests/view/caption_fit.h"
#include "tests/view/scoped_style.h"
#include "ui/dialog.h"
#include "ui/program_title.h"
#include "view/dialog_window.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QStyle>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmtest {
namespace {

// Where a group box's title stands: at its top, indented from its corner.
QRect TitleRect(const QGroupBox& box) {
    const QFontMetrics metrics = box.fontMetrics();
    const int indent = 2 * metrics.averageCharWidth();
    return QRect(box.x(), box.y(), metrics.horizontalAdvance(box.title()) + 2 * indent,
                 metrics.height());
}

// What is wrong with the layout of a shown dialog window, one line each.
std::vector<std::string> LayoutFaults(view::DialogWindow& window) {
    std::vector<std::string> faults;
    const auto controls = window.State().Template().controls;
    const int count = static_cast<int>(controls.size());
    const auto name = [&](int i) {
        return "control " + std::to_string(i) + " (id " + std::to_string(controls[i].id) + ")";
    };
    const QRect client = window.rect();
    for (int i = 0; i < count; ++i) {
        QWidget& a = *window.ControlWidget(i);
        const QString overflow = CaptionOverflow(a);
        if (!overflow.isEmpty()) {
            faults.push_back(name(i) + ": " + overflow.toStdString());
        }
        if (!client.contains(a.geometry())) {
            faults.push_back(name(i) + " reaches out of the window");
        }
        const auto* box = qobject_cast<const QGroupBox*>(&a);
        for (int j = 0; j < count; ++j) {
            QWidget& b = *window.ControlWidget(j);
            if (j == i || qobject_cast<const QGroupBox*>(&b) != nullptr) {
                continue;
            }
            if (box == nullptr) {
                if (j > i && a.geometry().intersects(b.geometry())) {
                    faults.push_back(name(i) + " overlaps " + name(j));
                }
            } else if (b.geometry().intersects(TitleRect(*box)) ||
                       (b.geometry().intersects(a.geometry()) &&
                        !a.geometry().contains(b.geometry()))) {
                faults.push_back(name(j) + " crosses the frame or title of " + name(i));
            }
        }
    }
    return faults;
}

TEST(StyleScaleTest, EveryDialogKeepsItsCaptionsWholeAndItsControlsApart) {
    ui::SetProgramTitle("QuellmarkOP");
    const QString folder = QStringLiteral(QM_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    for (const char* styleName : kCheckedStyles) {
        const ScopedStyle style(styleName);
        ASSERT_EQ(QApplication::style()->name(), QString::fromLatin1(styleName).toLower());
        for (const ui::DialogTemplate* dialogTemplate : EveryTemplate()) {
            CDialog dialog(*dialogTemplate);
            ASSERT_TRUE(dialog.Create());
            view::DialogWindow window(ui::StateOf(dialog), ui::InputTo(dialog), nullptr);
            window.show();
            QApplication::processEvents();
            const QString scale = QString::number(window.devicePixelRatioF());
            for (const std::string& fault : LayoutFaults(window)) {
                ADD_FAILURE() << dialogTemplate->caption << ", " << styleName << ", scale "
                              << scale.toStdString() << ": " << fault;
            }
            const QString file = QStringLiteral("%1/dialog-%2-%3-%4.png")
                                     .arg(folder)
                                     .arg(dialogTemplate->id)
                                     .arg(QString::fromLatin1(styleName).toLower())
                                     .arg(scale);
            EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
        }
    }
    ui::SetProgramTitle("");
}

} // namespace
} // namespace qmtest
