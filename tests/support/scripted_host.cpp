#include "tests/support/scripted_host.h"

namespace qmtest {

void ScriptedHost::RunModalLoop(CDialog& dialog) {
    m_loops.push_back(ui::StateOf(dialog).Template().id);
    if (m_actions.empty()) {
        return;
    }
    Action action = std::move(m_actions.front());
    m_actions.pop_front();
    action(dialog);
}

int ScriptedHost::ShowMessageBox(const ui::MessageBoxRequest& request) {
    m_boxes.push_back(Box{request.owner != nullptr ? ui::StateOf(*request.owner).Template().id : 0,
                          request.text, request.caption, request.type,
                          request.owner != nullptr && ui::StateOf(*request.owner).IsEnded()});
    return m_answer;
}

std::string ScriptedHost::ChooseFolder(const ui::FolderRequest& request) {
    m_folderRequests.push_back(request);
    if (m_folders.empty()) {
        return {};
    }
    std::string folder = std::move(m_folders.front());
    m_folders.pop_front();
    return folder;
}

} // namespace qmtest
