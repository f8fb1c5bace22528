// The user's entry points into a dialog: what a user - a real one through the renderer, or
// a test acting as one - and the window manager do to it. Each is one input event, handled
// as the dialog manager handles it before the dialog's own handlers hear of it. The
// renderer and the tests reach a dialog only through here and ui::DialogState; the
// dialog's own code uses CDialog's API and never calls these.
#pragma once

#include "ui/win_types.h"

#include <string>

namespace ui {

// The arrow keys, as the dialog manager takes them: left and up go to the previous
// control, right and down to the next.
enum class Arrow { Left, Up, Right, Down };

// Each entry point returns false when the dialog takes no input there (no such control,
// disabled, or the dialog is not accepting input).
class DialogInput {
public:
    // A mouse click: the control takes the focus first (so a field being left gets its
    // focus-loss handling), a checkbox toggles and a radio button checks itself, then the
    // dialog is told of the click.
    virtual bool Click(int id) = 0;
    // The keyboard moves the focus to a control (an edit field then selects its text).
    virtual bool Focus(int id) = 0;
    // Tab and Shift+Tab: the next or previous enabled control with a tab stop. A set of
    // radio buttons (ui::RadioSetOf) is one stop, at its button with a tab stop or, when
    // none has one, at its first button, and Tab lands on its checked button.
    virtual bool PressTab(bool backward = false) = 0;
    // An arrow key: the focus moves to the previous or next enabled control of the focused
    // control's group, wrapping round inside it. A radio button moves through its set and
    // the one reached is clicked; other controls move through their group's controls that
    // take the focus, radio buttons left aside (their set is reached by Tab). False when
    // the focused control keeps its arrow keys: edit fields, lists and trackbars, whose
    // keys are SelectText, ChooseItem and Scroll.
    virtual bool PressArrow(Arrow arrow) = 0;
    // A character typed into the focused control.
    virtual bool TypeChar(unsigned ch) = 0;
    virtual bool TypeText(const std::string& text) = 0;
    // Text pasted into the focused edit field, cut to its typed-text limit.
    virtual bool Paste(const std::string& text) = 0;
    // Delete in the focused edit field: the selection, or the character after the caret.
    virtual bool PressDelete() = 0;
    // Cut in the focused edit field: the selected text leaves it and is returned, for the
    // clipboard; empty when nothing was selected.
    virtual std::string Cut() = 0;
    // The user moves the caret or selection in an edit field.
    virtual bool SelectText(int id, int start, int end) = 0;
    // Enter: the default button (ui::DialogState::DefaultButtonIndex), IDOK when the dialog
    // has none. Esc: Cancel.
    virtual bool PressEnter() = 0;
    virtual bool PressEsc() = 0;
    // The user chooses an item of a drop-down list.
    virtual bool ChooseItem(int id, int index) = 0;
    // The user moves a trackbar: the code says how, `position` is where the thumb is for
    // TB_THUMBTRACK and TB_THUMBPOSITION. The trackbar moves itself, then the dialog is told.
    virtual bool Scroll(int id, UINT code, int position = 0) = 0;
    // The mouse button is released over a trackbar that had captured it.
    virtual bool ReleaseCapture(int id) = 0;
    // The mouse wheel turned `notches` away from the user (negative: towards him) over a
    // control. Over a trackbar each notch is its Up or Down key (Scroll by the line size,
    // then the end of the move); over a drop-down list that has the focus each notch
    // chooses the previous or next item (ChooseItem). False over anything else.
    virtual bool Wheel(int id, int notches) = 0;
    // A command of the system menu (or the window's close box, SC_CLOSE).
    virtual bool SysCommand(UINT id, LPARAM param = 0) = 0;
    // The window's close box: SysCommand(SC_CLOSE).
    virtual bool Close() = 0;

    // The window loses the keyboard focus to another window: a message box, another dialog
    // of the program, another program. The focused control loses it too (an edit field
    // runs its focus-loss handling), and the dialog keeps in mind which control it was.
    virtual void Deactivate() = 0;
    // The window has the keyboard focus again: the control that had it gets it back. A
    // window with a nested dialog open stays inactive.
    virtual void Activate() = 0;
    // The window manager minimised or restored the window, or resized its client area.
    virtual void SetIconic(bool iconic) = 0;
    virtual void SetClientSize(int width, int height) = 0;
    // The window needs painting; false when the dialog paints nothing now.
    virtual bool Paint() = 0;

protected:
    DialogInput() = default;
    DialogInput(const DialogInput&) = default;
    DialogInput& operator=(const DialogInput&) = default;
    ~DialogInput() = default;
};

} // namespace ui
