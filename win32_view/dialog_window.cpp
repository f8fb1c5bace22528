#include "win32_view/dialog_window.h"

#include "ui/accessible_names.h"
#include "ui/wnd.h"
#include "win32_view/caption_room.h"
#include "win32_view/template_bytes.h"
#include "win32_view/template_face.h"

#include <string>

namespace win32_view {
namespace {

// The one subclass this view installs on each control.
constexpr UINT_PTR kSubclassId = 1;

// The system commands the window system carries out itself once the dialog has heard of
// them. Closing, minimising and restoring are the dialog's own (its state says whether it
// is minimised; closing is its Cancel); the program's own commands are the program's.
constexpr UINT kSystemCarriedCommands[] = {
    SC_SIZE,    SC_MOVE,      SC_MAXIMIZE,     SC_NEXTWINDOW,  SC_PREVWINDOW, SC_VSCROLL,
    SC_HSCROLL, SC_MOUSEMENU, SC_KEYMENU,      SC_ARRANGE,     SC_TASKLIST,   SC_SCREENSAVE,
    SC_HOTKEY,  SC_DEFAULT,   SC_MONITORPOWER, SC_CONTEXTHELP,
};

bool IsSystemCarried(UINT command) {
    for (const UINT carried : kSystemCarriedCommands) {
        // The system uses the low four bits of the command for itself, so they are masked off
        // before comparing: dragging the title bar sends 0xF012, which masks to 0xF010, SC_MOVE.
        if ((command & 0xFFF0) == carried) {
            return true;
        }
    }
    return false;
}

std::string WindowText(HWND hwnd) {
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(hwnd)) + 1, '\0');
    // The buffer has one character more than the text for the terminator, and the returned count
    // leaves it out. For "abc" the buffer is 4 long, 3 is returned, and the string ends up as
    // exactly "abc".
    text.resize(
        static_cast<std::size_t>(GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

void ShowText(HWND hwnd, const std::string& text) {
    // Writing only on a difference also ends a loop: setting a single-line edit's text raises
    // EN_CHANGE, OnCommand answers that with Resync, and Resync comes back here, where the texts
    // now match.
    if (WindowText(hwnd) != text) {
        SetWindowTextA(hwnd, text.c_str());
    }
}

void ShowList(HWND hwnd, const ui::ControlState& state) {
    // The count is compared first, then the items up to the first difference. An unchanged list is
    // not refilled.
    bool same = SendMessageA(hwnd, CB_GETCOUNT, 0, 0) == static_cast<LRESULT>(state.items.size());
    for (std::size_t i = 0; same && i < state.items.size(); ++i) {
        const auto item = static_cast<WPARAM>(i);
        std::string shown(
            static_cast<std::size_t>(SendMessageA(hwnd, CB_GETLBTEXTLEN, item, 0)) + 1, '\0');
        SendMessageA(hwnd, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(shown.data()));
        // The buffer still holds the terminator, so it is compared as a C string. For "Low" it has
        // size 4, and comparing the two std::string objects directly would never find them equal.
        same = shown.c_str() == state.items[i];
    }
    if (!same) {
        SendMessageA(hwnd, CB_RESETCONTENT, 0, 0);
        for (const std::string& item : state.items) {
            SendMessageA(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        }
    }
    // This must follow the refill, because CB_RESETCONTENT also drops the selection. Both messages
    // use -1 for no selection.
    if (SendMessageA(hwnd, CB_GETCURSEL, 0, 0) != state.curSel) {
        SendMessageA(hwnd, CB_SETCURSEL, static_cast<WPARAM>(state.curSel), 0);
    }
}

void ShowTrackbar(HWND hwnd, const ui::ControlState& state) {
    // The range goes first because the trackbar clamps a position to the range it has at that
    // moment. The range messages pass FALSE for redraw, and the position at the end redraws.
    SendMessageA(hwnd, TBM_SETRANGEMIN, FALSE, state.rangeMin);
    SendMessageA(hwnd, TBM_SETRANGEMAX, FALSE, state.rangeMax);
    SendMessageA(hwnd, TBM_SETLINESIZE, 0, state.lineSize);
    SendMessageA(hwnd, TBM_SETPAGESIZE, 0, state.pageSize);
    SendMessageA(hwnd, TBM_SETPOS, TRUE, state.pos);
}

void ShowEdit(HWND hwnd, const ui::ControlState& state) {
    // The text goes before the selection, since replacing an edit's text resets its selection.
    ShowText(hwnd, state.text);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageA(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // Set only when it differs, so that the caret stays at the end the user moves.
    if (start != state.selStart || end != state.selEnd) {
        SendMessageA(hwnd, EM_SETSEL, state.selStart, static_cast<LPARAM>(state.selEnd));
    }
}

} // namespace

DialogWindow::DialogWindow(ui::DialogState& state, ui::DialogInput& input, NameAnnotations& names)
    : m_state(state), m_input(input), m_names(names) {}

DialogWindow::~DialogWindow() {
    // The order matters: the observer goes first so that no report reaches a window being taken
    // apart, and names and subclasses are removed while the control handles still exist.
    m_state.SetObserver(nullptr);
    UnnameControls();
    DetachControls();
    if (m_hwnd != nullptr) {
        // DestroyWindow sends messages before it returns. With the pointer cleared, DialogProc
        // finds null and leaves them to the system instead of calling into this half-destroyed
        // object.
        SetWindowLongPtrA(m_hwnd, DWLP_USER, 0);
        DestroyWindow(m_hwnd);
    }
}

bool DialogWindow::Create(HWND owner) {
    // The rectangles were made for the template's face: where the system lacks it but Wine
    // ships it, it is added before the system picks another.
    ProvideFace(m_state.Template().fontName);
    const std::vector<WORD> bytes = TemplateBytes(m_state.Template());
    const HWND hwnd = CreateDialogIndirectParamA(
        GetModuleHandleA(nullptr), reinterpret_cast<LPCDLGTEMPLATEA>(bytes.data()), owner,
        &DialogProc, reinterpret_cast<LPARAM>(this));
    if (hwnd == nullptr) {
        return false;
    }
    m_hwnd = hwnd;
    if (!AttachControls()) {
        return false;
    }
    NameControls();
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        Resync(static_cast<int>(i));
    }
    // Once the lists hold their items.
    MakeRoomForCaptions(m_hwnd);
    ShowSystemMenu();
    WindowChanged();
    RECT client{};
    GetClientRect(m_hwnd, &client);
    m_input.SetClientSize(client.right - client.left, client.bottom - client.top);
    m_state.SetObserver(this);
    ShowWindow(m_hwnd, SW_SHOW);
    if ((m_state.Template().style & ui::kSetForeground) != 0) {
        SetForegroundWindow(m_hwnd);
    }
    FocusChanged(m_state.FocusIndex());
    return true;
}

bool DialogWindow::AttachControls() {
    // The dialog manager creates the controls in the template's order, each below the
    // ones before it.
    for (HWND child = GetWindow(m_hwnd, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        m_controls.push_back(child);
    }
    // A differing count would pair handles with the wrong ids and kinds. The check comes before
    // any subclass is installed, so failing leaves nothing to undo but the list.
    if (m_controls.size() != m_state.Template().controls.size()) {
        m_controls.clear();
        return false;
    }
    for (const HWND control : m_controls) {
        SetWindowSubclass(control, &ControlProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    }
    return true;
}

void DialogWindow::DetachControls() {
    for (const HWND control : m_controls) {
        RemoveWindowSubclass(control, &ControlProc, kSubclassId);
    }
    m_controls.clear();
}

void DialogWindow::NameControls() {
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        // Only accepted names are remembered, so UnnameControls clears no others.
        if (m_names.SetName(m_controls[i],
                            ui::AccessibleName(m_state.Template(), static_cast<int>(i)))) {
            m_named.push_back(m_controls[i]);
        }
    }
}

void DialogWindow::UnnameControls() {
    // The service keeps a name by the window's handle, which the system may give again.
    for (const HWND control : m_named) {
        m_names.ClearName(control);
    }
    m_named.clear();
}

int DialogWindow::IndexOfHandle(HWND hwnd) const {
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        // A null handle matches no control and gives -1, which callers rely on for messages that
        // carry no control.
        if (m_controls[i] == hwnd) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

HWND DialogWindow::ControlHandle(int index) const {
    return index >= 0 && index < static_cast<int>(m_controls.size())
               ? m_controls[static_cast<std::size_t>(index)]
               : nullptr;
}

// The index is not checked here or in KindAt; callers must pass one that is in range, such as a
// non-negative result of IndexOfHandle.
int DialogWindow::IdAt(int index) const {
    return m_state.Template().controls[static_cast<std::size_t>(index)].id;
}

ui::ControlKind DialogWindow::KindAt(int index) const {
    return m_state.Template().controls[static_cast<std::size_t>(index)].kind;
}

void DialogWindow::Resync(int index) {
    const HWND hwnd = ControlHandle(index);
    if (hwnd == nullptr || !m_state.IsCreated()) {
        return;
    }
    const ui::ControlState& state = m_state.Controls()[static_cast<std::size_t>(index)];
    const ui::ControlKind kind = state.kind();
    // IsWindowEnabled promises only nonzero for true, so it is reduced to a bool before being
    // compared.
    if ((IsWindowEnabled(hwnd) != FALSE) != state.enabled) {
        EnableWindow(hwnd, state.enabled ? TRUE : FALSE);
    }
    if (ui::IsEditKind(kind)) {
        ShowEdit(hwnd, state);
    } else if (ui::IsListKind(kind)) {
        ShowList(hwnd, state);
    } else if (kind == ui::ControlKind::Trackbar) {
        ShowTrackbar(hwnd, state);
    } else if (kind != ui::ControlKind::Icon) {
        ShowText(hwnd, state.text);
    }
    if (kind == ui::ControlKind::CheckBox || kind == ui::ControlKind::RadioButton) {
        // A button that toggled itself on a click is put back here to the check the dialog holds.
        if (SendMessageA(hwnd, BM_GETCHECK, 0, 0) != state.check) {
            SendMessageA(hwnd, BM_SETCHECK, static_cast<WPARAM>(state.check), 0);
        }
    }
}

// --- What the dialog reports ---

void DialogWindow::ControlChanged(int index) {
    Resync(index);
}

void DialogWindow::FocusChanged(int index) {
    // A negative index means no control has the focus, and the dialog window takes it. SetFocus
    // sends WM_SETFOCUS before it returns, which can lead back here; m_movingFocus then stops a
    // second move.
    const HWND target = index >= 0 ? ControlHandle(index) : m_hwnd;
    if (target != nullptr && GetFocus() != target && !m_movingFocus) {
        // The system's focus messages that this causes are not the user's doing.
        m_movingFocus = true;
        SetFocus(target);
        m_movingFocus = false;
    }
    ShowDefaultButton();
}

void DialogWindow::ShowDefaultButton() {
    // The default look follows the focus; the dialog says which button has it.
    const int shown = m_state.IsCreated() ? m_state.DefaultButtonIndex() : -1;
    // DM_SETDEFID tells the dialog manager which id is the default; the loop below settles the
    // look of each push button. With shown at -1 no index matches, so all of them become plain.
    if (shown >= 0) {
        SendMessageA(m_hwnd, DM_SETDEFID, static_cast<WPARAM>(IdAt(shown)), 0);
    }
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        const ui::ControlKind kind = KindAt(static_cast<int>(i));
        if (kind != ui::ControlKind::PushButton && kind != ui::ControlKind::DefPushButton) {
            continue;
        }
        const auto want =
            static_cast<DWORD>(static_cast<int>(i) == shown ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        const auto style = static_cast<DWORD>(GetWindowLongPtrA(m_controls[i], GWL_STYLE));
        // The button type is only the low bits of the style, so the rest is masked off: 0x50010001
        // gives 1, BS_DEFPUSHBUTTON. Buttons that already look right are not redrawn.
        if ((style & BS_TYPEMASK) != want) {
            SendMessageA(m_controls[i], BM_SETSTYLE, want, TRUE);
        }
    }
}

HICON DialogWindow::IconHandle(ui::Icon icon, bool big) const {
    // With no icon, the null handle makes WM_SETICON remove the one the window had.
    if (!icon) {
        return nullptr;
    }
    // Shared: the system keeps one handle per resource and size, and frees it with the
    // program.
    return static_cast<HICON>(
        LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(icon.resourceId), IMAGE_ICON,
                   GetSystemMetrics(big ? SM_CXICON : SM_CXSMICON),
                   GetSystemMetrics(big ? SM_CYICON : SM_CYSMICON), LR_DEFAULTCOLOR | LR_SHARED));
}

void DialogWindow::WindowChanged() {
    if (m_hwnd == nullptr) {
        return;
    }
    ShowText(m_hwnd, m_state.Caption());
    SendMessageA(m_hwnd, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(IconHandle(m_state.GetIcon(TRUE), true)));
    SendMessageA(m_hwnd, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(IconHandle(m_state.GetIcon(FALSE), false)));
    const bool iconic = IsIconic(m_hwnd) != FALSE;
    // The window is changed only when it disagrees with the dialog, so a minimise that WM_SIZE has
    // already reported through SetIconic is not repeated.
    if (m_state.IsIconic() != FALSE && !iconic && IsWindowVisible(m_hwnd) != FALSE) {
        ShowWindow(m_hwnd, SW_MINIMIZE);
    } else if (m_state.IsIconic() == FALSE && iconic) {
        ShowWindow(m_hwnd, SW_RESTORE);
    }
}

void DialogWindow::ShowSystemMenu() {
    const CMenu* items = m_state.SystemMenu();
    // FALSE asks for this window's own copy of the system menu, which may be altered. Items are
    // appended on every call, so calling this twice would show them twice.
    const HMENU menu = GetSystemMenu(m_hwnd, FALSE);
    if (items == nullptr || menu == nullptr) {
        return;
    }
    for (const CMenu::Item& item : items->Items()) {
        if ((item.flags & MF_SEPARATOR) != 0) {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        } else {
            AppendMenuA(menu, item.flags, item.id, item.text.c_str());
        }
    }
}

void DialogWindow::DialogEnded(int /*result*/) {
    // The loop waits for a message; this one wakes it to see that the dialog has ended.
    if (m_hwnd != nullptr) {
        PostMessageA(m_hwnd, WM_NULL, 0, 0);
    }
}

// --- The dialog window's messages ---

INT_PTR CALLBACK DialogWindow::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(hwnd, DWLP_USER, lParam);
        return FALSE; // the focus is the dialog's to set
    }
    auto* self = reinterpret_cast<DialogWindow*>(GetWindowLongPtrA(hwnd, DWLP_USER));
    // Messages sent before WM_INITDIALOG find no pointer, and those before Create stores the
    // handle fail the second test. FALSE leaves both to the dialog manager.
    if (self == nullptr || self->m_hwnd != hwnd) {
        return FALSE;
    }
    INT_PTR result = TRUE;
    if (!self->OnMessage(message, wParam, lParam, result)) {
        return FALSE;
    }
    return result;
}

bool DialogWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    switch (message) {
    case WM_COMMAND: {
        const int index = IndexOfHandle(reinterpret_cast<HWND>(lParam));
        // Menus and accelerators send WM_COMMAND with a null handle; they give -1 and are
        // swallowed.
        if (index >= 0) {
            OnCommand(index, HIWORD(wParam));
        }
        return true;
    }
    case WM_HSCROLL:
    case WM_VSCROLL: {
        const int index = IndexOfHandle(reinterpret_cast<HWND>(lParam));
        if (index >= 0 && KindAt(index) == ui::ControlKind::Trackbar) {
            OnScroll(index, LOWORD(wParam));
        }
        return true;
    }
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        const int index = IndexOfHandle(header->hwndFrom);
        if (index >= 0 && header->code == static_cast<UINT>(NM_RELEASEDCAPTURE)) {
            m_input.ReleaseCapture(IdAt(index));
        }
        // For WM_NOTIFY the sender receives DWLP_MSGRESULT, not the TRUE returned here, so it is
        // zeroed to keep an older value from becoming the answer.
        SetWindowLongPtrA(m_hwnd, DWLP_MSGRESULT, 0);
        return true;
    }
    case WM_SYSCOMMAND:
        OnSystemCommand(wParam, lParam);
        // Returning true stops the default handling; OnSystemCommand itself passes on the commands
        // the system should carry out.
        return true;
    case WM_CLOSE:
        m_input.Close();
        return true;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            // Another window has the keyboard: the focused control loses it as well.
            m_input.Deactivate();
        } else {
            // The control that has the focus is the dialog's to say.
            m_input.Activate();
            FocusChanged(m_state.FocusIndex());
        }
        return true;
    case WM_SETFOCUS:
        FocusChanged(m_state.FocusIndex());
        return true;
    case WM_SIZE:
        m_input.SetIconic(wParam == SIZE_MINIMIZED);
        m_input.SetClientSize(LOWORD(lParam), HIWORD(lParam));
        return true;
    case WM_PAINT:
        if (m_state.IsIconic() == FALSE) {
            m_input.Paint();
            return false; // the system paints the dialog
        }
        OnPaint();
        return true;
    case WM_QUERYDRAGICON:
        // WM_QUERYDRAGICON is one of the few messages whose answer is the dialog procedure's
        // return value itself, hence `result` rather than DWLP_MSGRESULT.
        result = reinterpret_cast<INT_PTR>(IconHandle(m_state.GetIcon(TRUE), true));
        return true;
    default:
        return false;
    }
}

void DialogWindow::OnCommand(int index, int code) {
    const ui::ControlKind kind = KindAt(index);
    if (ui::IsButtonKind(kind) && code == BN_CLICKED) {
        // A radio button that gets the focus from the view, not the mouse, tells of a
        // click of its own; the dialog already did what moving the focus does.
        if (!m_movingFocus) {
            m_input.Click(IdAt(index));
        }
        // This runs even when the click was not passed on, since the button may have changed its
        // own check.
        Resync(index);
    } else if (ui::IsListKind(kind) && code == CBN_SELCHANGE) {
        const auto item = static_cast<int>(SendMessageA(ControlHandle(index), CB_GETCURSEL, 0, 0));
        if (item >= 0) {
            m_input.ChooseItem(IdAt(index), item);
        }
        Resync(index);
    } else if (ui::IsEditKind(kind) && code == EN_CHANGE) {
        // The text is the dialog's alone: whatever else changed it is undone at once.
        Resync(index);
    }
}

void DialogWindow::OnScroll(int index, UINT code) {
    // The trackbar moved its thumb already; for the thumb's own moves, that is where.
    const auto position = static_cast<int>(SendMessageA(ControlHandle(index), TBM_GETPOS, 0, 0));
    m_input.Scroll(IdAt(index), code, position);
    // Puts the thumb where the dialog holds it, should that differ from where the trackbar moved
    // it.
    Resync(index);
}

void DialogWindow::OnSystemCommand(WPARAM command, LPARAM param) {
    const auto id = static_cast<UINT>(command);
    // The dialog hears of every command first, and both tests must pass. SC_CLOSE is not in the
    // list, so it stops here whatever SysCommand returns.
    if (m_input.SysCommand(id, param) && IsSystemCarried(id)) {
        DefWindowProcA(m_hwnd, WM_SYSCOMMAND, command, param);
    }
}

void DialogWindow::OnPaint() {
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(m_hwnd, &paint);
    // Paint comes before LastPaint is read, so that the record is the one of this painting.
    // BeginPaint and EndPaint enclose it all, because an update region left standing would bring
    // WM_PAINT again and again.
    m_input.Paint();
    const ui::PaintRecord& record = m_state.LastPaint();
    if (record.backgroundErased) {
        DefWindowProcA(m_hwnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    }
    if (record.iconDrawn) {
        const HICON icon = IconHandle(record.icon, true);
        if (icon != nullptr) {
            DrawIcon(dc, record.x, record.y, icon);
        }
    }
    EndPaint(m_hwnd, &paint);
}

} // namespace win32_view
