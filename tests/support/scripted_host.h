// A modal host for tests: each modal loop runs the next scripted action (what the user does
// in that dialog), and every message box is recorded and answered.
#pragma once

#include "ui/dialog.h"
#include "ui/modal_host.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace qmtest {

class ScriptedHost : public ui::ModalHost {
public:
    using Action = std::function<void(CDialog&)>;

    struct Box {
        int ownerTemplate = 0; // template id of the owning dialog, 0 for none
        std::string text;
        std::string caption;
        UINT type = 0;
        bool ownerEnded = false; // the owner had ended when the box came up
    };

    ScriptedHost() : m_install(*this) {}

    // What the user does in the next modal loop to run. A loop with no action left, or
    // whose action leaves the dialog open, returns at once (DoModal then gives -1).
    void Then(Action action) { m_actions.push_back(std::move(action)); }
    // How the next message boxes are answered (IDOK unless told otherwise).
    void AnswerBoxesWith(int answer) { m_answer = answer; }
    // The folder the user chooses in the next folder dialog ("" for none); a folder dialog
    // with no answer left chooses none.
    void AnswerFolderWith(std::string folder) { m_folders.push_back(std::move(folder)); }
    // The folder dialogs asked for, in order.
    const std::vector<ui::FolderRequest>& FolderRequests() const { return m_folderRequests; }

    const std::vector<Box>& Boxes() const { return m_boxes; }
    // Template ids of the dialogs whose modal loops ran, in order.
    const std::vector<int>& Loops() const { return m_loops; }

    void RunModalLoop(CDialog& dialog) override;
    int ShowMessageBox(const ui::MessageBoxRequest& request) override;
    std::string ChooseFolder(const ui::FolderRequest& request) override;

private:
    ui::ScopedModalHost m_install;
    std::deque<Action> m_actions;
    std::vector<Box> m_boxes;
    std::vector<int> m_loops;
    int m_answer = IDOK;
    std::deque<std::string> m_folders;
    std::vector<ui::FolderRequest> m_folderRequests;
};

} // namespace qmtest
