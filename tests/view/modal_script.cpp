#include "modal_script.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace qmtest {
namespace {

constexpr int kTickMs = 10;
// How long a step may wait for its target before the script gives up: long enough for
// the slowest build (the sanitizers), and only there so that a broken test cannot hang.
constexpr int kGiveUpTicks = 3000;

QWidget* ActiveModalTitled(const QString& title) {
    QWidget* top = QApplication::activeModalWidget();
    if (top == nullptr || !top->isVisible() || top->windowTitle() != title) {
        return nullptr;
    }
    if (!top->isActiveWindow()) {
        top->activateWindow();
        return nullptr;
    }
    return top;
}

} // namespace

ModalScript::ModalScript() {
    ScheduleTick();
}

ModalScript::~ModalScript() = default;

void ModalScript::ScheduleTick() {
    // A fresh timer each time: Qt does not fire a timer again while its own handler runs,
    // and a step's handler runs on through the nested loops of the windows it opens.
    QTimer::singleShot(kTickMs, &m_context, [this] { Tick(); });
}

void ModalScript::InWindow(const QString& title, Step step) {
    m_steps.push_back(Entry{[title] { return ActiveModalTitled(title); }, std::move(step)});
}

void ModalScript::InMenu(Step step) {
    m_steps.push_back(Entry{[] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                            std::move(step)});
}

void ModalScript::Tick() {
    ScheduleTick();
    if (m_gaveUp) {
        // What the code under test opens after its script failed has no step left to
        // close it: the test would wait for ever.
        CloseOpenWindows();
        return;
    }
    if (m_steps.empty()) {
        return;
    }
    QWidget* target = m_steps.front().target();
    if (target == nullptr) {
        if (++m_idleTicks > kGiveUpTicks) {
            GiveUp();
        }
        return;
    }
    m_idleTicks = 0;
    Step step = std::move(m_steps.front().step);
    m_steps.pop_front();
    step(*target); // may open nested loops, in which later ticks run the next steps
}

void ModalScript::GiveUp() {
    ADD_FAILURE() << "a scripted step's window never came; " << m_steps.size() << " steps left";
    m_steps.clear();
    m_gaveUp = true;
    CloseOpenWindows();
}

void ModalScript::CloseOpenWindows() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    while (QWidget* top = QApplication::activeModalWidget()) {
        if (auto* window = dynamic_cast<view::DialogWindow*>(top)) {
            window->Input().Close();
        } else {
            top->close();
        }
        QApplication::processEvents();
        if (QApplication::activeModalWidget() == top) {
            break;
        }
    }
}

view::DialogWindow& AsDialogWindow(QWidget& window) {
    return dynamic_cast<view::DialogWindow&>(window);
}

QWidget& ControlOf(QWidget& window, int id) {
    QWidget* widget = AsDialogWindow(window).ControlWidgetById(id);
    if (widget == nullptr) {
        ADD_FAILURE() << "no control " << id;
        return window;
    }
    return *widget;
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void TypeKeys(const QString& text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
}

bool FocusIsOn(QWidget& window, int id) {
    return QApplication::focusWidget() == &ControlOf(window, id);
}

void ClickControl(QWidget& window, int id) {
    QWidget& control = ControlOf(window, id);
    QTest::mouseClick(&control, Qt::LeftButton, Qt::NoModifier, control.rect().center());
}

bool Activate(QWidget& window) {
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace qmtest
