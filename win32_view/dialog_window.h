// The real window of a running dialog: a Win32 dialog made from the dialog's template, with
// one system control per control. It shows the dialog's state as the dialog reports its
// changes and turns the user's input into the dialog's entry points. It decides nothing
// itself: it reads the dialog only through ui::DialogState and acts on it only through
// ui::DialogInput.
#pragma once

#include "platform/win32.h"
#include "ui/dialog_input.h"
#include "ui/dialog_observer.h"
#include "ui/dialog_state.h"
#include "win32_view/name_annotations.h"

#include <vector>

namespace win32_view {

class DialogWindow : public ui::DialogObserver {
public:
    // The controls' names are given through `names`, which outlives the window.
    DialogWindow(ui::DialogState& state, ui::DialogInput& input, NameAnnotations& names);
    // Stops following the dialog, takes back the controls' names and destroys the window.
    ~DialogWindow() override;
    DialogWindow(const DialogWindow&) = delete;
    DialogWindow& operator=(const DialogWindow&) = delete;

    // Creates the window owned by `owner` (null: none), shows the dialog's state in it,
    // shows it and follows the dialog from now on. False when the system made no window.
    bool Create(HWND owner);
    HWND Handle() const { return m_hwnd; }
    const ui::DialogState& State() const { return m_state; }

    // A key pressed in this window, before its control hears of it: Tab, Enter, Esc and
    // the arrows are the dialog's. True when the dialog took it.
    bool RouteKey(const MSG& msg);
    // The mouse wheel: over a trackbar or the focused list it is the dialog's. True when
    // the dialog took it (the control would move itself past the dialog).
    bool RouteWheel(const MSG& msg);

    // --- ui::DialogObserver ---
    void ControlChanged(int index) override;
    void FocusChanged(int index) override;
    void WindowChanged() override;
    void DialogEnded(int result) override;

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR subclassId, DWORD_PTR self);

    // A message of the dialog window; true when handled, `result` then being its answer.
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result);
    void OnCommand(int index, int code);
    void OnScroll(int index, UINT code);
    void OnPaint();
    void OnSystemCommand(WPARAM command, LPARAM param);
    // A message of a control, in dialog_window_input.cpp.
    LRESULT OnControlMessage(int index, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnEditMessage(int index, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void OnEditChar(int index, unsigned ch);
    void PasteClipboard();
    void CutToClipboard();
    // The caret or selection the user moved in an edit, told to the dialog.
    void TellSelection(int index);

    int IndexOfHandle(HWND hwnd) const;
    HWND ControlHandle(int index) const;
    int IdAt(int index) const;
    ui::ControlKind KindAt(int index) const;
    bool AttachControls();
    void DetachControls();
    // Gives each control the name the dialog's template gives it.
    void NameControls();
    void UnnameControls();
    // Shows the control's state again, after input that the control may have acted on.
    void Resync(int index);
    void ShowDefaultButton();
    void ShowSystemMenu();
    HICON IconHandle(ui::Icon icon, bool big) const;

    ui::DialogState& m_state;
    ui::DialogInput& m_input;
    NameAnnotations& m_names;
    HWND m_hwnd = nullptr;
    std::vector<HWND> m_controls; // one per control of the template, in its order
    std::vector<HWND> m_named;    // the controls whose names were taken
    bool m_movingFocus = false;   // the focus is being moved to show the dialog's
    int m_wheelIndex = -1;        // the control the wheel turned over last
    int m_wheelDelta = 0;         // what it turned there short of a whole notch
};

} // namespace win32_view
