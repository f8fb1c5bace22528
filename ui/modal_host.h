// The one seam through which dialogs reach the screen: modal loops and message boxes. The
// Qt view runs them as real windows; tests run a script of user actions and record boxes.
#pragma once

#include "ui/win_types.h"

#include <string>

class CDialog;

namespace ui {

struct MessageBoxRequest {
    CDialog* owner = nullptr;
    std::string text;
    std::string caption;
    UINT type = MB_OK;
};

// A folder for the user to choose, in the system's folder dialog.
struct FolderRequest {
    CDialog* owner = nullptr;
    std::string caption;
    std::string startFolder; // where the dialog opens; empty: the home folder
};

class ModalHost {
public:
    virtual ~ModalHost() = default;
    // Runs the modal loop of a dialog whose initialisation is done; returns once the dialog
    // has ended (EndDialog). Nested dialogs call it again from inside.
    virtual void RunModalLoop(CDialog& dialog) = 0;
    // Shows a message box and returns the button the user chose (IDOK, IDCANCEL, ...).
    virtual int ShowMessageBox(const MessageBoxRequest& request) = 0;
    // Asks the user for a folder: its path, or empty when the user chose none. A host
    // without a folder dialog chooses none.
    virtual std::string ChooseFolder(const FolderRequest& /*request*/) { return {}; }
};

// The host used from now on; null: none (DoModal then fails with -1, boxes answer 0).
void SetModalHost(ModalHost* host);
ModalHost* CurrentModalHost();

// Installs a host for the life of the object and restores the one before.
class ScopedModalHost {
public:
    explicit ScopedModalHost(ModalHost& host) : m_previous(CurrentModalHost()) {
        SetModalHost(&host);
    }
    ~ScopedModalHost() { SetModalHost(m_previous); }
    ScopedModalHost(const ScopedModalHost&) = delete;
    ScopedModalHost& operator=(const ScopedModalHost&) = delete;

private:
    ModalHost* m_previous;
};

} // namespace ui
