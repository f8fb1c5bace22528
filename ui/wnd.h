// CWnd: a window of a dialog, either the dialog itself or one of its controls. It is a
// light handle: the state lives in the dialog, so a control object can be attached to its
// control (DDX_Control) and every call made through it changes what the user sees. It
// reaches its dialog through ui::OwnerDialog alone.
#pragma once

#include "ui/control_state.h"
#include "ui/owner_dialog.h"
#include "ui/win_types.h"

#include <string>

class CDialog;

class CWnd {
public:
    CWnd() = default;
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // True while the window exists (its dialog is open and it is attached).
    bool IsWindow() const { return State() != nullptr; }
    int GetDlgCtrlID() const;

    // Returns non-zero when the window was disabled before the call.
    BOOL EnableWindow(BOOL enable = TRUE);

    // Program-set text: never capped by the typed-text limit.
    void SetWindowText(const char* text);
    void SetWindowText(const std::string& text) { SetWindowText(text.c_str()); }
    // Copies at most maxCount - 1 characters and terminates the copy; returns the count.
    int GetWindowText(char* buffer, int maxCount) const;
    void GetWindowText(std::string& text) const;

    // The messages the dialogs send to their controls: BM_GETCHECK, BM_SETCHECK,
    // EM_LIMITTEXT, and WM_ICONERASEBKGND to a dialog being painted.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // A message box owned by this window's dialog; with no caption, the program title.
    int MessageBox(const char* text, const char* caption = nullptr, UINT type = MB_OK);
    // The folder dialog, owned by this window's dialog: the folder the user chose, or empty.
    std::string ChooseFolder(const std::string& caption, const std::string& startFolder = {});

    // The dialog this window belongs to (the dialog itself for a dialog).
    CDialog* GetDialog() const { return m_owner != nullptr ? m_owner->Dialog() : nullptr; }

    // The window answers for the control at `index` of `owner` (-1: the dialog window
    // itself), or leaves it. Only a dialog binds its windows: no other code can name a
    // dialog as a ui::OwnerDialog.
    void AttachTo(ui::OwnerDialog& owner, int index);
    void DetachFrom(const ui::OwnerDialog& owner);

protected:
    // The paint context writes the paint pass of the window's dialog, through m_owner.
    friend class CPaintDC;

    virtual ui::ControlState* State() const;
    // Tells the dialog's observer that this window's state changed.
    void Changed() const;
    void SetCheckState(int check);
    // Sends the dialog a command from this control (as a control's WM_COMMAND).
    void NotifyDialog(int code);

    ui::OwnerDialog* m_owner = nullptr;
    int m_index = -1; // index of the control in its dialog; -1 for the dialog window itself
};

// The system menu's items that the program added.
class CMenu {
public:
    struct Item {
        UINT flags = 0;
        UINT_PTR id = 0;
        std::string text;
    };

    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const char* text = nullptr);
    const std::vector<Item>& Items() const { return m_items; }
    void Clear() { m_items.clear(); }

private:
    std::vector<Item> m_items;
};
