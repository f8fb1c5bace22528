// Every dialog of the program under Qt's Fusion and Windows styles, at the scale factor
// and on the screen this run has (the build runs it at 1, 1.25, 1.5 and 2 on a large
// screen, and on small laptop and handheld screens): every caption whole, check marks and
// closed lists included, no control over another, the focus visible on every control that
// takes it, and every control within reach on the screen. A screenshot of each is written
// for people to look at; nothing compares them.
#include "every_template.h"
#include "tests/view/caption_fit.h"
#include "tests/view/modal_script.h"
#include "tests/view/scoped_style.h"
#include "ui/dialog.h"
#include "ui/program_title.h"
#include "view/dialog_window.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QScreen>
#include <QStyle>

#include <gtest/gtest.h>

#include <functional>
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
    const QRect client = window.ClientArea().rect();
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

bool TakesTheFocus(const ui::ControlTemplate& control) {
    return control.kind != ui::ControlKind::Static && control.kind != ui::ControlKind::GroupBox &&
           control.kind != ui::ControlKind::Icon;
}

// The controls that take the focus but are drawn the same with it as without it.
std::vector<std::string> UnseenFocus(view::DialogWindow& window) {
    std::vector<std::string> faults;
    const auto controls = window.State().Template().controls;
    const int count = static_cast<int>(controls.size());
    ui::DialogInput& input = window.Input();
    for (int i = 0; i < count; ++i) {
        if (!TakesTheFocus(controls[i])) {
            continue;
        }
        // The focus on another control first, then on this one.
        for (int j = 0; j < count; ++j) {
            if (j != i && TakesTheFocus(controls[j]) && input.Focus(controls[j].id)) {
                break;
            }
        }
        if (window.State().FocusIndex() == i) {
            continue; // no other control takes it: nothing to compare with
        }
        QWidget& widget = *window.ControlWidget(i);
        const QImage before = widget.grab().toImage();
        if (!input.Focus(controls[i].id) || window.State().FocusIndex() != i) {
            continue; // a disabled control does not take it
        }
        if (widget.grab().toImage() == before) {
            faults.push_back("control " + std::to_string(i) + " (id " +
                             std::to_string(controls[i].id) + ") looks the same with the focus");
        }
    }
    return faults;
}

// The controls that the keyboard or the mouse cannot reach: given the focus, a control is
// wholly in sight in the window, and a click on its middle lands on it.
std::vector<std::string> OutOfReach(view::DialogWindow& window) {
    std::vector<std::string> faults;
    const auto controls = window.State().Template().controls;
    for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
        if (!TakesTheFocus(controls[i]) || !window.Input().Focus(controls[i].id)) {
            continue;
        }
        QApplication::processEvents();
        QWidget& widget = *window.ControlWidget(i);
        const QRect inWindow(widget.mapTo(&window, QPoint(0, 0)), widget.size());
        const QWidget* hit = window.childAt(inWindow.center());
        const std::string name =
            "control " + std::to_string(i) + " (id " + std::to_string(controls[i].id) + ")";
        if (!window.rect().contains(inWindow) ||
            widget.visibleRegion().boundingRect() != widget.rect()) {
            faults.push_back(name + " is not wholly in sight with the focus");
        } else if (hit != &widget && !widget.isAncestorOf(hit)) {
            faults.push_back(name + " is covered where it is clicked");
        }
    }
    return faults;
}

// Runs the check on a shown, active window of every dialog under each style, and reports
// what it finds.
void ForEveryDialog(const char* what,
                    const std::function<std::vector<std::string>(view::DialogWindow&)>& check) {
    ui::SetProgramTitle("QuellmarkOP");
    for (const char* styleName : kCheckedStyles) {
        const ScopedStyle style(styleName);
        ASSERT_EQ(QApplication::style()->name(), QString::fromLatin1(styleName).toLower());
        for (const ui::DialogTemplate* dialogTemplate : EveryTemplate()) {
            CDialog dialog(*dialogTemplate);
            ASSERT_TRUE(dialog.Create());
            view::DialogWindow window(ui::StateOf(dialog), ui::InputTo(dialog), nullptr);
            window.show();
            ASSERT_TRUE(Activate(window)) << dialogTemplate->caption;
            const QString scale = QString::number(window.devicePixelRatioF());
            for (const std::string& fault : check(window)) {
                ADD_FAILURE() << dialogTemplate->caption << ", " << styleName << ", scale "
                              << scale.toStdString() << ", " << what << ": " << fault;
            }
        }
    }
    ui::SetProgramTitle("");
}

// The screen a window is on, as "<width>x<height>" in its own pixels.
QString ScreenSize(const QWidget& window) {
    const QSize size = window.screen()->size() * window.devicePixelRatioF();
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

TEST(StyleScaleTest, EveryDialogKeepsItsCaptionsWholeAndItsControlsApart) {
    const QString folder = QStringLiteral(QM_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    ForEveryDialog("layout", [&](view::DialogWindow& window) {
        const QString file = QStringLiteral("%1/dialog-%2-%3-%4-%5.png")
                                 .arg(folder)
                                 .arg(window.State().Template().id)
                                 .arg(QApplication::style()->name())
                                 .arg(window.devicePixelRatioF())
                                 .arg(ScreenSize(window));
        EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
        return LayoutFaults(window);
    });
}

TEST(StyleScaleTest, EveryControlThatTakesTheFocusIsDrawnDifferentlyWithIt) {
    ForEveryDialog("focus", UnseenFocus);
}

TEST(StyleScaleTest, EveryControlCanBeReachedOnTheScreen) {
    ForEveryDialog("reach", [](view::DialogWindow& window) {
        std::vector<std::string> faults = OutOfReach(window);
        const QRect screen = window.screen()->availableGeometry();
        const QSize client = window.ClientArea().size();
        if (!screen.contains(window.frameGeometry())) {
            faults.push_back("the window reaches out of its screen");
        }
        // Only a dialog that would not fit scrolls: with room to spare, it is shown whole.
        const QSize spare(100, 100);
        if (client.width() + spare.width() <= screen.width() &&
            client.height() + spare.height() <= screen.height() &&
            (window.IsScrolled() || window.size() != client)) {
            faults.push_back("the window does not show its whole layout on a screen with room");
        }
        return faults;
    });
}

} // namespace
} // namespace qmtest
