// The modal host of the Windows programs: every modal loop is a real Win32 dialog window,
// every message box a real MessageBoxA, each owned by the window of the dialog that opened
// it (else the innermost running one).
#pragma once

#include "platform/win32.h"
#include "ui/modal_host.h"
#include "win32_view/name_annotations.h"

#include <memory>
#include <vector>

namespace win32_view {

class DialogWindow;

class Win32ModalHost : public ui::ModalHost {
public:
    // The controls are named through the system's annotation service, made on the first
    // dialog's thread when it runs.
    Win32ModalHost();
    // The controls are named through `names`, which outlives the host.
    explicit Win32ModalHost(NameAnnotations& names);
    Win32ModalHost(const Win32ModalHost&) = delete;
    Win32ModalHost& operator=(const Win32ModalHost&) = delete;

    // Shows the dialog as a window owned by the innermost running one, disables that owner
    // while it runs, and runs the messages until the dialog has ended. A dialog whose
    // window the system would not create is left as it was (its DoModal gives -1).
    void RunModalLoop(CDialog& dialog) override;
    // MessageBoxA's answer.
    int ShowMessageBox(const ui::MessageBoxRequest& request) override;

    // The window of a dialog whose modal loop is running; null when there is none.
    HWND WindowOf(const CDialog* dialog) const;
    // The innermost running window; null when none runs.
    HWND TopWindow() const;

private:
    // The dialog's own keys and the mouse wheel go to the innermost dialog before the
    // control under them hears of them; true when the dialog took the message.
    bool Route(const MSG& msg);
    NameAnnotations& Names();

    std::unique_ptr<SystemNameAnnotations> m_systemNames; // made when first needed
    NameAnnotations* m_names = nullptr;                   // a given one, else m_systemNames
    std::vector<DialogWindow*> m_windows;                 // running, innermost last
};

} // namespace win32_view
