// CDialog: a dialog made from a template, with its controls' state, its modal loop (run
// through the modal host) and data exchange. It answers three audiences, each through its
// own interface: the dialogs derived from it use the public API below, in the classic
// window-class names; a renderer reads it through ui::DialogState; the user - a real one
// through the renderer, or a test - acts on it through ui::DialogInput. A CDialog converts
// to either (ui::StateOf, ui::InputTo), but their members are private here, so that a
// dialog's own code does not read the renderer's view or act as its own user by mistake.
// Its windows (CWnd, the controls) reach it through ui::OwnerDialog, a private base that
// only the dialog itself hands out, when it binds them; its data exchange through
// ui::ExchangeDialog.
#pragma once

#include "ui/control_state.h"
#include "ui/controls.h"
#include "ui/data_exchange.h"
#include "ui/dialog_input.h"
#include "ui/dialog_state.h"
#include "ui/dialog_template.h"
#include "ui/owner_dialog.h"
#include "ui/win_types.h"
#include "ui/wnd.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class CDialog : public CWnd,
                public ui::DialogState,
                public ui::DialogInput,
                public ui::ExchangeDialog,
                private ui::OwnerDialog {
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
    // The data exchange reads it too.
    CWnd* GetDlgItem(int id) const final;
    // Checks `checkId` and clears every other radio button with an id in first..last.
    void CheckRadioButton(int firstId, int lastId, int checkId);
    // The first checked radio button with an id in first..last; 0 when none.
    int GetCheckedRadioButton(int firstId, int lastId) const;
    // The id of the focused control; 0 when none has the focus. A renderer reads it too.
    int FocusId() const final;

    // The system menu (null when the window has none); TRUE restores it and returns null.
    CMenu* GetSystemMenu(BOOL revert);
    ui::Icon SetIcon(ui::Icon icon, BOOL bigIcon);
    // Whether the window is minimised. A renderer reads it too.
    BOOL IsIconic() const final { return m_iconic ? TRUE : FALSE; }
    void GetClientRect(CRect* rect) const;
    // Moves the focus to a control, as the program (not the user) does; so does the data
    // exchange, to a field it cannot read.
    void GotoDlgCtrl(int id) final;
    CWnd* GetParent() const { return m_parent; }

protected:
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
    // --- ui::DialogState ---
    const ui::DialogTemplate& Template() const final { return m_template; }
    bool IsCreated() const final { return m_created; }
    bool IsEnded() const final { return m_ended; }
    int Result() const final { return m_result; }
    bool AcceptsInput() const final { return m_created && !m_ended && m_modalChildren == 0; }
    std::span<const ui::ControlState> Controls() const final { return m_controls; }
    const ui::ControlState* Find(int id) const final;
    int IndexOf(int id) const final;
    int FocusIndex() const final { return m_focus; }
    int DefaultButtonIndex() const final;
    const std::string& Caption() const final { return m_window.text; }
    ui::Icon GetIcon(BOOL bigIcon) const final;
    const CMenu* SystemMenu() const final;
    bool IsActive() const final { return m_active; }
    const ui::PaintRecord& LastPaint() const final { return m_paint; }
    void SetObserver(ui::DialogObserver* observer) final { m_observer = observer; }

    // --- ui::DialogInput ---
    bool Click(int id) final;
    bool Focus(int id) final;
    bool PressTab(bool backward) final;
    bool PressArrow(ui::Arrow arrow) final;
    bool TypeChar(unsigned ch) final;
    bool TypeText(const std::string& text) final;
    bool Paste(const std::string& text) final;
    bool PressDelete() final;
    std::string Cut() final;
    bool SelectText(int id, int start, int end) final;
    bool PressEnter() final;
    bool PressEsc() final;
    bool ChooseItem(int id, int index) final;
    bool Scroll(int id, UINT code, int position) final;
    bool ReleaseCapture(int id) final;
    bool Wheel(int id, int notches) final;
    bool SysCommand(UINT id, LPARAM param) final;
    bool Close() final { return SysCommand(SC_CLOSE, 0); }
    void Deactivate() final;
    void Activate() final;
    void SetIconic(bool iconic) final;
    void SetClientSize(int width, int height) final;
    bool Paint() final;

    // --- ui::OwnerDialog ---
    CDialog* Dialog() final { return this; }
    ui::ControlState* StateAt(int index) final;
    void Forget(int index) final;
    void ControlChanged(int index) final;
    void WindowChanged() final;
    void Command(int id, int code) final { OnCommand(id, code); }
    ui::PaintRecord& PaintPass() final { return m_paint; }

    // --- ui::ExchangeDialog ---
    void Attach(int id, CWnd& control) final;

    CWnd* ObjectAt(int index) const;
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

    const ui::DialogTemplate& m_template;
    CWnd* m_parent;
    ui::ControlTemplate m_windowTemplate;
    ui::ControlState m_window; // the dialog window itself: caption, enabled

    std::vector<ui::ControlState> m_controls;
    std::vector<std::unique_ptr<CWnd>> m_ownObjects; // one per control, of its kind
    std::vector<CWnd*> m_objects;                    // the object answering for each control
    CMenu m_systemMenu;
    ui::Icon m_bigIcon;
    ui::Icon m_smallIcon;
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

namespace ui {

// The dialog as its user acts on it, and as its renderer reads it.
inline DialogInput& InputTo(CDialog& dialog) {
    return dialog;
}
inline DialogState& StateOf(CDialog& dialog) {
    return dialog;
}
inline const DialogState& StateOf(const CDialog& dialog) {
    return dialog;
}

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
