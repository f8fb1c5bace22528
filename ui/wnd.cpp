#include "ui/wnd.h"

#include "ui/dialog_state.h"
#include "ui/modal_host.h"
#include "ui/program_title.h"

#include <algorithm>
#include <cstring>

CWnd::~CWnd() {
    // The dialog window itself is no control of its dialog: it has nothing to forget.
    if (m_owner != nullptr && m_index >= 0) {
        m_owner->Forget(m_index);
    }
}

void CWnd::AttachTo(ui::OwnerDialog& owner, int index) {
    m_owner = &owner;
    m_index = index;
}

void CWnd::DetachFrom(const ui::OwnerDialog& owner) {
    if (m_owner == &owner) {
        m_owner = nullptr;
    }
}

ui::ControlState* CWnd::State() const {
    return m_owner != nullptr ? m_owner->StateAt(m_index) : nullptr;
}

void CWnd::Changed() const {
    if (m_owner != nullptr) {
        if (m_index < 0) {
            m_owner->WindowChanged();
        } else {
            m_owner->ControlChanged(m_index);
        }
    }
}

int CWnd::GetDlgCtrlID() const {
    const ui::ControlState* state = State();
    return state != nullptr && m_index >= 0 ? state->id() : 0;
}

BOOL CWnd::EnableWindow(BOOL enable) {
    ui::ControlState* state = State();
    if (state == nullptr) {
        return FALSE;
    }
    const BOOL wasDisabled = state->enabled ? FALSE : TRUE;
    if (state->enabled != (enable != FALSE)) {
        state->enabled = enable != FALSE;
        Changed();
    }
    return wasDisabled;
}

void CWnd::SetWindowText(const char* text) {
    ui::ControlState* state = State();
    if (state == nullptr) {
        return;
    }
    state->text = text != nullptr ? text : "";
    state->selStart = state->selEnd = 0;
    state->modified = false;
    Changed();
}

int CWnd::GetWindowText(char* buffer, int maxCount) const {
    const ui::ControlState* state = State();
    if (buffer == nullptr || maxCount <= 0) {
        return 0;
    }
    if (state == nullptr) {
        buffer[0] = '\0';
        return 0;
    }
    const std::size_t count = std::min(state->text.size(), static_cast<std::size_t>(maxCount) - 1);
    std::memcpy(buffer, state->text.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

void CWnd::GetWindowText(std::string& text) const {
    const ui::ControlState* state = State();
    text = state != nullptr ? state->text : std::string();
}

void CWnd::SetCheckState(int check) {
    ui::ControlState* state = State();
    if (state == nullptr) {
        return;
    }
    // Two-state buttons have no indeterminate look: any non-zero state shows as checked.
    const int shown = check == BST_UNCHECKED ? BST_UNCHECKED : BST_CHECKED;
    if (state->check != shown) {
        state->check = shown;
        Changed();
    }
}

void CWnd::NotifyDialog(int code) {
    if (m_owner != nullptr && m_index >= 0 && State() != nullptr) {
        m_owner->Command(State()->id(), code);
    }
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    ui::ControlState* state = State();
    if (state == nullptr) {
        return 0;
    }
    switch (message) {
    case BM_GETCHECK:
        return state->check;
    case BM_SETCHECK:
        SetCheckState(static_cast<int>(wParam));
        return 0;
    case EM_LIMITTEXT:
        state->limit = wParam == 0 ? ui::kMaxTextLimit : static_cast<std::size_t>(wParam);
        return 0;
    case WM_ICONERASEBKGND:
        if (m_index < 0) {
            m_owner->PaintPass().backgroundErased = true;
            return 1;
        }
        return 0;
    default:
        return 0;
    }
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type) {
    ui::ModalHost* host = ui::CurrentModalHost();
    if (host == nullptr) {
        return 0;
    }
    ui::MessageBoxRequest request;
    request.owner = GetDialog();
    request.text = text != nullptr ? text : "";
    request.caption = caption != nullptr ? caption : ui::ProgramTitle();
    request.type = type;
    // The box has the keyboard focus while it is open: the owner's focused control loses
    // it, and gets it back when the box closes.
    ui::OwnerDialog* owner = m_owner;
    if (owner != nullptr) {
        owner->Deactivate();
    }
    const int answer = host->ShowMessageBox(request);
    if (owner != nullptr) {
        owner->Activate();
    }
    return answer;
}

std::string CWnd::ChooseFolder(const std::string& caption, const std::string& startFolder) {
    ui::ModalHost* host = ui::CurrentModalHost();
    if (host == nullptr) {
        return {};
    }
    ui::FolderRequest request;
    request.owner = GetDialog();
    request.caption = caption;
    request.startFolder = startFolder;
    // As for a message box: the owner's focus goes to the folder dialog and comes back.
    ui::OwnerDialog* owner = m_owner;
    if (owner != nullptr) {
        owner->Deactivate();
    }
    std::string folder = host->ChooseFolder(request);
    if (owner != nullptr) {
        owner->Activate();
    }
    return folder;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, const char* text) {
    m_items.push_back(Item{flags, id, text != nullptr ? text : ""});
    return TRUE;
}
