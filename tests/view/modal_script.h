// Acts as the user in the windows that the code under test opens modally. Each step waits
// until its target is there - a modal window with a given title, active, or an open popup
// menu - and then runs; steps run in order, also from inside nested modal loops.
#pragma once

#include "view/dialog_window.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <deque>
#include <functional>

namespace qmtest {

class ModalScript {
public:
    using Target = std::function<QWidget*()>;
    using Step = std::function<void(QWidget&)>;

    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // Runs the step on the modal window with this title once it is the active window.
    void InWindow(const QString& title, Step step);
    // Runs the step on the open popup menu.
    void InMenu(Step step);

    // True when every step has run. A script whose target never comes is failed after a
    // generous wait, and its windows, and any opened after, are closed, so that a broken
    // test ends.
    bool Done() const { return m_steps.empty(); }

private:
    void ScheduleTick();
    void Tick();
    void GiveUp();
    void CloseOpenWindows();

    struct Entry {
        Target target;
        Step step;
    };
    std::deque<Entry> m_steps;
    QObject m_context; // the pending tick goes with the script
    int m_idleTicks = 0;
    bool m_gaveUp = false;
};

// The window of a dialog as the view shows it.
view::DialogWindow& AsDialogWindow(QWidget& window);

// The widget of a control.
QWidget& ControlOf(QWidget& window, int id);

// Keys and text typed where the keyboard focus is. The focus must be where the test
// expects it: check FocusIsOn first.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void TypeKeys(const QString& text);

// Whether Qt's keyboard focus is on this control's widget.
bool FocusIsOn(QWidget& window, int id);

// Clicks the middle of a control with the left mouse button.
void ClickControl(QWidget& window, int id);

// Makes the window active again and waits (bounded) until it is.
bool Activate(QWidget& window);

} // namespace qmtest
