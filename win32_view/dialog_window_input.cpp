// The user's input to a dialog window, turned into the dialog's entry points. Keys and
// clicks that would let a control change itself are taken here; the control then shows
// what the dialog made of them.
#include "win32_view/dialog_window.h"

#include <string>

namespace win32_view {
namespace {

// The keys of an edit field's own editing commands, as WM_CHAR brings them.
constexpr unsigned kCtrlA = 0x01;
constexpr unsigned kCtrlC = 0x03;
constexpr unsigned kCtrlV = 0x16;
constexpr unsigned kCtrlX = 0x18;
constexpr unsigned kBackspace = 0x08;

bool KeyDown(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

bool ArrowOfKey(WPARAM key, ui::Arrow& arrow) {
    switch (key) {
    case VK_LEFT:
        arrow = ui::Arrow::Left;
        return true;
    case VK_UP:
        arrow = ui::Arrow::Up;
        return true;
    case VK_RIGHT:
        arrow = ui::Arrow::Right;
        return true;
    case VK_DOWN:
        arrow = ui::Arrow::Down;
        return true;
    default:
        return false;
    }
}

std::string ClipboardText(HWND owner) {
    std::string text;
    if (OpenClipboard(owner) == FALSE) {
        return text;
    }
    if (const HANDLE data = GetClipboardData(CF_TEXT); data != nullptr) {
        if (const auto* chars = static_cast<const char*>(GlobalLock(data)); chars != nullptr) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void SetClipboardText(HWND owner, const std::string& text) {
    const HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (data == nullptr) {
        return;
    }
    if (auto* chars = static_cast<char*>(GlobalLock(data)); chars != nullptr) {
        text.copy(chars, text.size());
        chars[text.size()] = '\0';
        GlobalUnlock(data);
    }
    if (OpenClipboard(owner) == FALSE) {
        GlobalFree(data);
        return;
    }
    EmptyClipboard();
    if (SetClipboardData(CF_TEXT, data) == nullptr) {
        GlobalFree(data); // the clipboard took nothing
    }
    CloseClipboard();
}

} // namespace

// --- Keys and the wheel, before the control hears of them ---

bool DialogWindow::RouteKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN) {
        return false;
    }
    const int focus = m_state.FocusIndex();
    // An open drop-down list takes the keys that close it.
    if (focus >= 0 && ui::IsListKind(KindAt(focus)) &&
        SendMessageA(ControlHandle(focus), CB_GETDROPPEDSTATE, 0, 0) != FALSE) {
        return false;
    }
    const bool control = KeyDown(VK_CONTROL);
    ui::Arrow arrow;
    switch (msg.wParam) {
    case VK_TAB:
        if (control) {
            return false;
        }
        m_input.PressTab(KeyDown(VK_SHIFT));
        return true;
    case VK_RETURN:
        m_input.PressEnter();
        return true;
    case VK_ESCAPE:
        m_input.PressEsc();
        return true;
    default:
        // An arrow the dialog refuses is the control's: edits, lists and trackbars keep
        // their arrow keys.
        return ArrowOfKey(msg.wParam, arrow) && !control && m_input.PressArrow(arrow);
    }
}

bool DialogWindow::RouteWheel(const MSG& msg) {
    if (msg.message != WM_MOUSEWHEEL) {
        return false;
    }
    const POINT at{static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
    // The control under the mouse; else the one that has the focus (the message's).
    int index = -1;
    for (HWND under = WindowFromPoint(at); under != nullptr && index < 0;
         under = GetParent(under)) {
        index = IndexOfHandle(under);
    }
    if (index < 0 ||
        (!ui::IsListKind(KindAt(index)) && KindAt(index) != ui::ControlKind::Trackbar)) {
        index = IndexOfHandle(msg.hwnd);
    }
    if (index < 0 ||
        (!ui::IsListKind(KindAt(index)) && KindAt(index) != ui::ControlKind::Trackbar)) {
        return false;
    }
    // Whole notches go to the dialog; a fine wheel's smaller steps add up to them.
    if (index != m_wheelIndex) {
        m_wheelIndex = index;
        m_wheelDelta = 0;
    }
    m_wheelDelta += GET_WHEEL_DELTA_WPARAM(msg.wParam);
    const int notches = m_wheelDelta / WHEEL_DELTA;
    m_wheelDelta -= notches * WHEEL_DELTA;
    if (notches != 0) {
        m_input.Wheel(IdAt(index), notches);
        Resync(index);
    }
    return true;
}

// --- The controls' own messages ---

LRESULT CALLBACK DialogWindow::ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR /*subclassId*/, DWORD_PTR self) {
    auto* window = reinterpret_cast<DialogWindow*>(self);
    const int index = window->IndexOfHandle(hwnd);
    if (index < 0) {
        return DefSubclassProc(hwnd, message, wParam, lParam);
    }
    return window->OnControlMessage(index, hwnd, message, wParam, lParam);
}

LRESULT DialogWindow::OnControlMessage(int index, HWND hwnd, UINT message, WPARAM wParam,
                                       LPARAM lParam) {
    const ui::ControlKind kind = KindAt(index);
    if ((message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) && !ui::IsButtonKind(kind) &&
        ui::TakesFocus(kind)) {
        // The control takes the focus first (a field being left does its focus-loss
        // handling); then an edit places its caret, a list opens and a trackbar starts to
        // move, and the dialog hears of what they did. A button clicks itself on release.
        if (!m_input.Click(IdAt(index)) || !m_state.AcceptsInput()) {
            return 0;
        }
    }
    if (ui::IsEditKind(kind)) {
        return OnEditMessage(index, hwnd, message, wParam, lParam);
    }
    const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
    if (message == WM_LBUTTONUP && ui::IsButtonKind(kind)) {
        // Released beside the button: no click, and the focus is where the dialog has it.
        FocusChanged(m_state.FocusIndex());
    }
    return result;
}

LRESULT DialogWindow::OnEditMessage(int index, HWND hwnd, UINT message, WPARAM wParam,
                                    LPARAM lParam) {
    switch (message) {
    case WM_CHAR:
        OnEditChar(index, static_cast<unsigned>(wParam & 0xFF));
        return 0;
    case WM_PASTE:
        PasteClipboard();
        return 0;
    case WM_CUT:
        CutToClipboard();
        return 0;
    case WM_CLEAR: {
        // Clear takes the selection only.
        const ui::ControlState& state = m_state.Controls()[static_cast<std::size_t>(index)];
        if (state.selStart != state.selEnd) {
            m_input.PressDelete();
        }
        Resync(index);
        return 0;
    }
    case WM_UNDO:
    case EM_UNDO:
        return 0; // the control's own memory of its text is not the dialog's
    case WM_KEYDOWN:
        if (wParam == VK_DELETE && !KeyDown(VK_CONTROL)) {
            if (KeyDown(VK_SHIFT)) {
                CutToClipboard();
            } else {
                m_input.PressDelete();
            }
            Resync(index);
            return 0;
        }
        if (wParam == VK_INSERT && KeyDown(VK_SHIFT) && !KeyDown(VK_CONTROL)) {
            PasteClipboard();
            return 0;
        }
        break;
    default:
        break;
    }
    const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
        TellSelection(index);
        break;
    case WM_CONTEXTMENU:
        Resync(index); // whatever the control's own menu did, it shows the dialog's text
        break;
    default:
        break;
    }
    return result;
}

void DialogWindow::OnEditChar(int index, unsigned ch) {
    switch (ch) {
    case kCtrlA:
        m_input.SelectText(IdAt(index), 0, -1);
        break;
    case kCtrlC: {
        const ui::ControlState& state = m_state.Controls()[static_cast<std::size_t>(index)];
        if (state.selStart < state.selEnd && state.selEnd <= state.text.size()) {
            SetClipboardText(m_hwnd,
                             state.text.substr(state.selStart, state.selEnd - state.selStart));
        }
        break;
    }
    case kCtrlV:
        PasteClipboard();
        break;
    case kCtrlX:
        CutToClipboard();
        break;
    default:
        // Control characters come from their own keys; backspace is the field's.
        if (ch == kBackspace || (ch >= 0x20 && ch != 0x7F)) {
            m_input.TypeChar(ch);
        }
        break;
    }
    Resync(index);
}

void DialogWindow::PasteClipboard() {
    m_input.Paste(ClipboardText(m_hwnd));
}

void DialogWindow::CutToClipboard() {
    const std::string cut = m_input.Cut();
    if (!cut.empty()) {
        SetClipboardText(m_hwnd, cut);
    }
}

void DialogWindow::TellSelection(int index) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageA(ControlHandle(index), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    const ui::ControlState& state = m_state.Controls()[static_cast<std::size_t>(index)];
    if (start != state.selStart || end != state.selEnd) {
        m_input.SelectText(IdAt(index), static_cast<int>(start), static_cast<int>(end));
    }
}

} // namespace win32_view
