#include "win32_view/win32_modal_host.h"

#include "ui/dialog.h"
#include "win32_view/dialog_window.h"

#include <memory>

namespace win32_view {
namespace {

// The trackbar is a common control: its class is registered once, before the first
// dialog that has one.
void InitCommonControlsOnce() {
    static const bool done = [] {
        INITCOMMONCONTROLSEX controls{};
        controls.dwSize = sizeof controls;
        controls.dwICC = ICC_BAR_CLASSES | ICC_STANDARD_CLASSES;
        return InitCommonControlsEx(&controls) != FALSE;
    }();
    (void)done;
}

} // namespace

Win32ModalHost::Win32ModalHost() = default;

Win32ModalHost::Win32ModalHost(NameAnnotations& names) : m_names(&names) {}

NameAnnotations& Win32ModalHost::Names() {
    if (m_names == nullptr) {
        m_systemNames = std::make_unique<SystemNameAnnotations>();
        m_names = m_systemNames.get();
    }
    return *m_names;
}

void Win32ModalHost::RunModalLoop(CDialog& dialog) {
    InitCommonControlsOnce();
    const HWND owner = TopWindow();
    auto window = std::make_unique<DialogWindow>(ui::StateOf(dialog), ui::InputTo(dialog), Names());
    if (!window->Create(owner)) {
        return;
    }
    // As a modal dialog does: the owner takes no input while this one runs.
    if (owner != nullptr) {
        EnableWindow(owner, FALSE);
    }
    m_windows.push_back(window.get());
    const ui::DialogState& state = window->State();
    MSG msg{};
    while (!state.IsEnded() && IsWindow(window->Handle()) != FALSE) {
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            // The program is asked to quit: every loop ends, the outer ones too.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (got == -1) {
            break;
        }
        if (Route(msg)) {
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    m_windows.pop_back();
    // The owner is enabled before this window goes, so that it is the one activated.
    if (owner != nullptr) {
        EnableWindow(owner, TRUE);
    }
    window.reset();
}

bool Win32ModalHost::Route(const MSG& msg) {
    DialogWindow* top = m_windows.empty() ? nullptr : m_windows.back();
    if (top == nullptr ||
        (msg.hwnd != top->Handle() && IsChild(top->Handle(), msg.hwnd) == FALSE)) {
        return false;
    }
    return top->RouteKey(msg) || top->RouteWheel(msg);
}

int Win32ModalHost::ShowMessageBox(const ui::MessageBoxRequest& request) {
    HWND owner = WindowOf(request.owner);
    if (owner == nullptr) {
        owner = TopWindow();
    }
    return MessageBoxA(owner, request.text.c_str(), request.caption.c_str(), request.type);
}

HWND Win32ModalHost::WindowOf(const CDialog* dialog) const {
    for (const DialogWindow* window : m_windows) {
        if (dialog != nullptr && &window->State() == &ui::StateOf(*dialog)) {
            return window->Handle();
        }
    }
    return nullptr;
}

HWND Win32ModalHost::TopWindow() const {
    return m_windows.empty() ? nullptr : m_windows.back()->Handle();
}

} // namespace win32_view
