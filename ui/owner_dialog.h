// What a window (CWnd, and so every control class) needs of the dialog it belongs to: the
// state of its control to read and change, the word that it changed, the command it sends,
// the paint pass that a dialog being painted writes, and the focus a box it opens takes.
// CDialog implements it privately, so that only a dialog can name itself as a window's
// owner, and a window never sees the rest of its dialog.
#pragma once

class CDialog;

namespace ui {

struct ControlState;
struct PaintRecord;

class OwnerDialog {
public:
    // The dialog itself, as its API names it: GetDialog, the owner of a box.
    virtual CDialog* Dialog() = 0;
    // The state of the control at `index` (-1: the dialog window); null while the dialog
    // has no controls.
    virtual ControlState* StateAt(int index) = 0;
    // The window object at `index` goes away: the control's own object answers for it again.
    virtual void Forget(int index) = 0;
    // The state of the control at `index`, or of the dialog window, changed.
    virtual void ControlChanged(int index) = 0;
    virtual void WindowChanged() = 0;
    // A command from the control with this id (BN_CLICKED, EN_KILLFOCUS, ...).
    virtual void Command(int id, int code) = 0;
    // The paint pass under way, which WM_ICONERASEBKGND and the paint context write.
    virtual PaintRecord& PaintPass() = 0;
    // A box the window opens takes the keyboard focus from the dialog until it closes: as
    // ui::DialogInput's Deactivate and Activate, which the same functions serve.
    virtual void Deactivate() = 0;
    virtual void Activate() = 0;

protected:
    OwnerDialog() = default;
    OwnerDialog(const OwnerDialog&) = default;
    OwnerDialog& operator=(const OwnerDialog&) = default;
    ~OwnerDialog() = default;
};

} // namespace ui
