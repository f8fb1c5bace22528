// The modal host of the real program: every modal loop is a real modal window, every
// message box a real message box, each owned by the window of the dialog that opened it.
#pragma once

#include "ui/modal_host.h"

#include <vector>

class QWidget;

namespace view {

class DialogWindow;

class QtModalHost : public ui::ModalHost {
public:
    QtModalHost() = default;
    QtModalHost(const QtModalHost&) = delete;
    QtModalHost& operator=(const QtModalHost&) = delete;

    void RunModalLoop(CDialog& dialog) override;
    int ShowMessageBox(const ui::MessageBoxRequest& request) override;
    // Qt's own folder dialog (the same on every desktop, and worked from the keyboard like
    // the program's dialogs), folders only.
    std::string ChooseFolder(const ui::FolderRequest& request) override;

    // The window of a dialog whose modal loop is running; null when there is none.
    DialogWindow* WindowOf(const CDialog* dialog) const;
    // The innermost running window; null when none runs.
    DialogWindow* TopWindow() const;

private:
    std::vector<DialogWindow*> m_windows; // running, innermost last
};

} // namespace view
