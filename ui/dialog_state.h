// What a renderer reads of a dialog: its template, its controls' states, where the focus
// is, which button Enter presses, its caption, icons and system menu, what its last paint
// pass drew, and whether it takes input. A renderer follows the dialog through an observer
// and reads it here; it changes nothing through this interface. The dialog's own code uses
// CDialog's API instead, and the user's input arrives through ui::DialogInput.
#pragma once

#include "ui/control_state.h"
#include "ui/dialog_template.h"
#include "ui/win_types.h"

#include <span>
#include <string>

class CMenu;

namespace ui {
class DialogObserver;

// What the last paint pass of a dialog did.
struct PaintRecord {
    bool backgroundErased = false;
    bool iconDrawn = false;
    ui::Icon icon;
    int x = 0;
    int y = 0;
};

class DialogState {
public:
    virtual const DialogTemplate& Template() const = 0;
    virtual bool IsCreated() const = 0;
    virtual bool IsEnded() const = 0;
    // The result given to EndDialog.
    virtual int Result() const = 0;
    // True while the user can act on the dialog: open, not ended, no nested dialog open.
    virtual bool AcceptsInput() const = 0;

    virtual std::span<const ControlState> Controls() const = 0;
    // The state of the first control with this id; null when there is none.
    virtual const ControlState* Find(int id) const = 0;
    // The index of the first control with this id; -1 when there is none.
    virtual int IndexOf(int id) const = 0;
    // The focused control: its index (-1: none) and its id (0: none).
    virtual int FocusIndex() const = 0;
    virtual int FocusId() const = 0;
    // The push button that Enter presses and that shows as the default: the focused push
    // button, otherwise the template's default button; -1 when there is neither.
    virtual int DefaultButtonIndex() const = 0;

    virtual const std::string& Caption() const = 0;
    virtual ui::Icon GetIcon(BOOL bigIcon) const = 0;
    virtual BOOL IsIconic() const = 0;
    // The items the program added to the system menu; null when the window has none.
    virtual const CMenu* SystemMenu() const = 0;
    // The window has the keyboard focus.
    virtual bool IsActive() const = 0;
    virtual const PaintRecord& LastPaint() const = 0;

    // The renderer that follows the dialog from now on (null: none). Following the dialog
    // changes nothing in it.
    virtual void SetObserver(DialogObserver* observer) = 0;

protected:
    DialogState() = default;
    DialogState(const DialogState&) = default;
    DialogState& operator=(const DialogState&) = default;
    ~DialogState() = default;
};

} // namespace ui
