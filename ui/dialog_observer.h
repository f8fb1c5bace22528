// How a renderer follows a dialog: told of every change of control state, focus and
// window, it shows the new state. It never changes the dialog itself except through the
// user entry points.
#pragma once

namespace ui {

class DialogObserver {
public:
    virtual ~DialogObserver() = default;
    // The state of the control at this index changed.
    virtual void ControlChanged(int index) = 0;
    // The focus moved to the control at this index (-1: none).
    virtual void FocusChanged(int index) = 0;
    // The dialog's caption or icons changed.
    virtual void WindowChanged() = 0;
    // EndDialog was called: the modal loop is to end.
    virtual void DialogEnded(int result) = 0;
};

} // namespace ui
