// CDialog: a dialog made from a template, with its controls' state, its modal loop (run
// through the modal host), data exchange, and the entry points through which the user -
// a real one through the view, or a test - acts on it.
#pragma once

#include "ui/control_state.h"
#include "ui/controls.h"
#include "ui/data_exchange.h"
#include "ui/dialog_template.h"
#include "ui/win_types.h"
#include "ui/wnd.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ui {
class DialogObserver;

// The arrow keys, as the dialog manager takes them: left and up go to the previous
// control, right and down to the next.
enum class Arrow { Left, Up, Right, Down };

// What the last paint pass of a dialog did.
struct PaintRecord {
    bool backgroundErased = false;
    bool iconDrawn = false;
    HICON icon;
    int x = 0;
    int y = 0;
};
} // namespace ui

class CDialog : public CWnd {
public:
    explicit CDialog(const ui::DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
    ~CDialog() override;

    // Creates the controls, initialises the dialog, runs its modal loop and returns the
    // result given to EndDialog (-1 when the dialog could not run).
    virtual INT_PTR DoModal();
    // Creates the controls and initialises the dialog without a modal loop.
    BOOL Create();

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int result);

    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    // The control object of this id: the attached one, or one of the control's own kind.
    CWnd* GetDlgItem(int id) const;
    // Checks `checkId` and clears every other radio button with an id in first..last.
    void CheckRadioButton(int firstId, int lastId, int checkId);
    // The first checked radio button with an id in first..last; 0 when none.
    int GetCheckedRadioButton(int firstId, int lastId) const;

    // The system menu (null when the window has none); TRUE restores it and returns null.
    CMenu* GetSystemMenu(BOOL revert);
    HICON SetIcon(HICON icon, BOOL bigIcon);
    HICON GetIcon(BOOL bigIcon) const;
    BOOL IsIconic() const { return m_iconic ? TRUE : FALSE; }
    void GetClientRect(CRect* rect) const;
    // Moves the focus to a control, as the program (not the user) does.
    void GotoDlgCtrl(int id);

    // --- What a renderer and a test can see ---
    const ui::DialogTemplate& Template() const { return m_template; }
    CWnd* GetParent() const { return m_parent; }
    bool IsCreated() const { return m_created; }
    bool IsEnded() const { return m_ended; }
    int Result() const { return m_result; }
    // True while the user can act on the dialog: open, not ended, no nested dialog open.
    bool AcceptsInput() const { return m_created && !m_ended && m_modalChildren == 0; }
    std::span<const ui::ControlState> Controls() const { return m_controls; }
    // The state of the first control with this id; null when there is none.
    const ui::ControlState* Find(int id) const;
    int IndexOf(int id) const;
    int FocusIndex() const { return m_focus; }
    int FocusId() const;
    // The push button that Enter presses and that shows as the default: the focused push
    // button, otherwise the template's default button; -1 when there is neither.
    int DefaultButtonIndex() const;
    const std::string& Caption() const { return m_window.text; }
    const ui::PaintRecord& LastPaint() const { return m_paint; }
    void SetObserver(ui::DialogObserver* observer) { m_observer = observer; }

    // --- User entry points. Each returns false when the dialog takes no input there
    // (no such control, disabled, or the dialog is not accepting input). ---

    // A mouse click: the control takes the focus first (so a field being left gets its
    // focus-loss handling), a checkbox toggles and a radio button checks itself, then the
    // dialog is told of the click.
    bool Click(int id);
    // The keyboard moves the focus to a control (an edit field then selects its text).
    bool Focus(int id);
    // Tab and Shift+Tab: the next or previous enabled control with a tab stop. A set of
    // radio buttons (ui::RadioSetOf) is one stop, at its button with a tab stop or, when
    // none has one, at its first button, and Tab lands on its checked button.
    bool PressTab(bool backward = false);
    // An arrow key: the focus moves to the previous or next enabled control of the focused
    // control's group, wrapping round inside it. A radio button moves through its set and
    // the one reached is clicked; other controls move through their group's controls that
    // take the focus, radio buttons left aside (their set is reached by Tab). False when
    // the focused control keeps its arrow keys: edit fields, lists and trackbars, whose
    // keys are SelectText, ChooseItem and Scroll.
    bool PressArrow(ui::Arrow arrow);
    // A character typed into the focused control.
    bool TypeChar(unsigned ch);
    bool TypeText(const std::string& text);
    // Text pasted into the focused edit field, cut to its typed-text limit.
    bool Paste(const std::string& text);
    // Delete in the focused edit field: the selection, or the character after the caret.
    bool PressDelete();
    // Cut in the focused edit field: the selected text leaves it and is returned, for the
    // clipboard; empty when nothing was selected.
    std::string Cut();
    // The user moves the caret or selection in an edit field.
    bool SelectText(int id, int start, int end);
    // Enter: the default button (DefaultButtonIndex), IDOK when the dialog has none.
    // Esc: Cancel.
    bool PressEnter();
    bool PressEsc();
    // The user chooses an item of a drop-down list.
    bool ChooseItem(int id, int index);
    // The user moves a trackbar: the code says how, `position` is where the thumb is for
    // TB_THUMBTRACK and TB_THUMBPOSITION. The trackbar moves itself, then the dialog is told.
    bool Scroll(int id, UINT code, int position = 0);
    // The mouse button is released over a trackbar that had captured it.
    bool ReleaseCapture(int id);
    // The mouse wheel turned `notches` away from the user (negative: towards him) over a
    // control. Over a trackbar each notch is its Up or Down key (Scroll by the line size,
    // then the end of the move); over a drop-down list that has the focus each notch
    // chooses the previous or next item (ChooseItem). False over anything else.
    bool Wheel(int id, int notches);
    // A command of the system menu (or the window's close box, SC_CLOSE).
    bool SysCommand(UINT id, LPARAM param = 0);
    bool Close() { return SysCommand(SC_CLOSE); }
    // The window loses the keyboard focus to another window: a message box, another dialog
    // of the program, another program. The focused control loses it too (an edit field
    // runs its focus-loss handling), and the dialog keeps in mind which control it was.
    void Deactivate();
    // The window has the keyboard focus again: the control that had it gets it back. A
    // window with a nested dialog open stays inactive.
    void Activate();
    bool IsActive() const { return m_active; }
    // The window manager minimised or restored the window, or resized its client area.
    void SetIconic(bool iconic);
    void SetClientSize(int width, int height);
    // The window needs painting.
    bool Paint();

protected:
    friend class CWnd;
    friend void DDX_Control(CDataExchange*, int, CWnd&);

    virtual void DoDataExchange(CDataExchange* pDX);
    // A command from a control (BN_CLICKED, CBN_SELCHANGE, ...); TRUE when handled. The
    // default handles IDOK and IDCANCEL.
    virtual BOOL OnCommand(int id, int code);
    virtual void OnHScroll(UINT code, UINT position, CWnd* scrollBar);
    virtual LRESULT OnNotify(int id, int code);
    // The default: SC_CLOSE cancels the dialog, SC_MINIMIZE and SC_RESTORE set its state.
    virtual void OnSysCommand(UINT id, LPARAM param);
    virtual void OnPaint();

private:
    friend class CPaintDC;

    ui::ControlState* StateAt(int index);
    CWnd* ObjectAt(int index) const;
    void Attach(int id, CWnd& control);
    void Forget(int index);
    void CreateControls();
    void DestroyControls();
    void FillListsFromTemplate();
    int InputTarget(int id) const;
    // The focused edit field when the user can change its text; null otherwise.
    ui::ControlState* FocusedWritableEdit();
    void MoveFocus(int index, bool selectText);
    void FocusFirstTabStop();
    // The Tab order: where a control's stop is, whether a control is a stop, and the
    // control Tab lands on at a stop (-1: nothing enabled there).
    int TabAnchor(int index) const;
    bool IsTabStop(int index) const;
    int TabLanding(int index) const;
    // The controls the arrow keys move through from the control at `index`.
    std::vector<int> ArrowRing(int index) const;
    void ClickRadio(int index);
    void ControlChanged(int index);
    void WindowChanged();

    const ui::DialogTemplate& m_template;
    CWnd* m_parent;
    ui::ControlTemplate m_windowTemplate;
    ui::ControlState m_window; // the dialog window itself: caption, enabled

    std::vector<ui::ControlState> m_controls;
    std::vector<std::unique_ptr<CWnd>> m_ownObjects; // one per control, of its kind
    std::vector<CWnd*> m_objects;                    // the object answering for each control
    CMenu m_systemMenu;
    HICON m_bigIcon;
    HICON m_smallIcon;
    ui::PaintRecord m_paint;

    CDialog* m_owner = nullptr; // disabled while this dialog runs modally
    int m_modalChildren = 0;
    bool m_created = false;
    bool m_ended = false;
    int m_result = 0;
    int m_focus = -1;
    bool m_active = false; // the window has the keyboard focus
    bool m_iconic = false;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
    ui::DialogObserver* m_observer = nullptr;
};

// The paint context of one paint pass (BeginPaint to EndPaint).
class CPaintDC {
public:
    explicit CPaintDC(CWnd* window);
    HDC GetSafeHdc() const { return {m_dialog}; }
    BOOL DrawIcon(int x, int y, HICON icon);

private:
    CDialog* m_dialog;
};

namespace ui {

// A handler table entry of a dialog class: a command of a control, and the member that
// handles it.
template <class Dialog> struct CommandEntry {
    int id;
    int code;
    void (Dialog::*handler)();
};

// Runs the handler of (id, code) from the table; false when the table has none.
template <class Dialog>
bool DispatchCommand(Dialog& dialog, std::span<const CommandEntry<Dialog>> table, int id,
                     int code) {
    for (const CommandEntry<Dialog>& entry : table) {
        if (entry.id == id && entry.code == code) {
            (dialog.*entry.handler)();
            return true;
        }
    }
    return false;
}

// A handler table entry for a range of controls that share one handler, which is told the
// id of the control.
template <class Dialog> struct RangeCommandEntry {
    int firstId;
    int lastId;
    int code;
    void (Dialog::*handler)(int id);
};

template <class Dialog>
bool DispatchRangeCommand(Dialog& dialog, std::span<const RangeCommandEntry<Dialog>> table, int id,
                          int code) {
    for (const RangeCommandEntry<Dialog>& entry : table) {
        if (id >= entry.firstId && id <= entry.lastId && entry.code == code) {
            (dialog.*entry.handler)(id);
            return true;
        }
    }
    return false;
}

} // namespace ui
