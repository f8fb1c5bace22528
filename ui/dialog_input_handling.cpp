// CDialog's side of ui::DialogInput: the user's entry points into a dialog, and the
// dialog's default handling of what they send. Each entry point acts as the window system
// would for that input.
#include "ui/dialog.h"

#include "ui/dialog_observer.h"

#include <algorithm>
#include <cstdint>

BOOL CDialog::OnCommand(int id, int code) {
    if (code != BN_CLICKED) {
        return FALSE;
    }
    if (id == IDOK) {
        OnOK();
        return TRUE;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    return FALSE;
}

void CDialog::OnHScroll(UINT /*code*/, UINT /*position*/, CWnd* /*scrollBar*/) {}

LRESULT CDialog::OnNotify(int /*id*/, int /*code*/) {
    return 0;
}

void CDialog::OnSysCommand(UINT id, LPARAM /*param*/) {
    switch (id & 0xFFF0) {
    case SC_CLOSE:
        // Closing a dialog is its Cancel.
        OnCommand(IDCANCEL, BN_CLICKED);
        break;
    case SC_MINIMIZE:
        SetIconic(true);
        break;
    case SC_RESTORE:
        SetIconic(false);
        break;
    default:
        break;
    }
}

void CDialog::OnPaint() {}

int CDialog::InputTarget(int id) const {
    if (!AcceptsInput()) {
        return -1;
    }
    const int index = IndexOf(id);
    if (index < 0 || !m_controls[static_cast<std::size_t>(index)].enabled) {
        return -1;
    }
    return index;
}

void CDialog::MoveFocus(int index, bool selectText) {
    if (index == m_focus) {
        return;
    }
    const int old = m_focus;
    CWnd* oldObject = ObjectAt(old);
    CWnd* newObject = ObjectAt(index);
    // The field being left does its focus-loss handling before the new one has the focus.
    // In an inactive window the focus is only kept in mind: its field lost it already.
    auto* oldEdit = dynamic_cast<CEdit*>(oldObject);
    if (oldEdit != nullptr && m_active) {
        oldEdit->OnKillFocus(newObject);
    }
    if (!m_created) {
        return;
    }
    m_focus = index;
    if (auto* newEdit = dynamic_cast<CEdit*>(newObject)) {
        if (selectText) {
            newEdit->SetSel(0, -1);
        }
        if (m_active) {
            newEdit->OnSetFocus(oldObject);
        }
    }
    if (m_observer != nullptr) {
        m_observer->FocusChanged(m_focus);
    }
}

void CDialog::Deactivate() {
    if (!m_created || m_ended || !m_active) {
        return;
    }
    m_active = false;
    if (auto* edit = dynamic_cast<CEdit*>(ObjectAt(m_focus))) {
        edit->OnKillFocus(nullptr);
    }
}

void CDialog::Activate() {
    if (!m_created || m_ended || m_active || m_modalChildren > 0) {
        return;
    }
    m_active = true;
    if (auto* edit = dynamic_cast<CEdit*>(ObjectAt(m_focus))) {
        edit->OnSetFocus(nullptr);
    }
    if (m_observer != nullptr) {
        m_observer->FocusChanged(m_focus);
    }
}

void CDialog::GotoDlgCtrl(int id) {
    const int index = IndexOf(id);
    if (index >= 0) {
        MoveFocus(index, true);
    }
}

void CDialog::ClickRadio(int index) {
    // The group runs from the last control that starts a group up to the next one.
    const auto& t = m_template.controls;
    int first = index;
    while (first > 0 && (t[static_cast<std::size_t>(first)].style & ui::kGroup) == 0) {
        --first;
    }
    int last = index + 1;
    while (last < static_cast<int>(t.size()) &&
           (t[static_cast<std::size_t>(last)].style & ui::kGroup) == 0) {
        ++last;
    }
    for (int i = first; i < last; ++i) {
        if (t[static_cast<std::size_t>(i)].kind == ui::ControlKind::RadioButton) {
            m_objects[static_cast<std::size_t>(i)]->SendMessage(
                BM_SETCHECK, static_cast<WPARAM>(i == index ? BST_CHECKED : BST_UNCHECKED));
        }
    }
}

bool CDialog::Click(int id) {
    const int index = InputTarget(id);
    if (index < 0) {
        return false;
    }
    const ui::ControlKind kind = m_controls[static_cast<std::size_t>(index)].kind();
    if (ui::TakesFocus(kind)) {
        MoveFocus(index, false);
    }
    if (!AcceptsInput()) {
        return true; // the focus change closed the dialog or opened another
    }
    switch (kind) {
    case ui::ControlKind::CheckBox: {
        const int check = m_controls[static_cast<std::size_t>(index)].check;
        m_objects[static_cast<std::size_t>(index)]->SendMessage(
            BM_SETCHECK, static_cast<WPARAM>(check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED));
        OnCommand(id, BN_CLICKED);
        break;
    }
    case ui::ControlKind::RadioButton:
        ClickRadio(index);
        OnCommand(id, BN_CLICKED);
        break;
    case ui::ControlKind::PushButton:
    case ui::ControlKind::DefPushButton:
        OnCommand(id, BN_CLICKED);
        break;
    default:
        break;
    }
    return true;
}

bool CDialog::Focus(int id) {
    const int index = InputTarget(id);
    if (index < 0 || !ui::TakesFocus(m_controls[static_cast<std::size_t>(index)].kind())) {
        return false;
    }
    MoveFocus(index, true);
    return true;
}

bool CDialog::TypeChar(unsigned ch) {
    if (!AcceptsInput() || m_focus < 0) {
        return false;
    }
    auto* edit = dynamic_cast<CEdit*>(ObjectAt(m_focus));
    if (edit == nullptr || !m_controls[static_cast<std::size_t>(m_focus)].enabled) {
        return false;
    }
    edit->OnChar(ch, 1, 0);
    return true;
}

bool CDialog::TypeText(const std::string& text) {
    bool all = true;
    for (char c : text) {
        all = TypeChar(static_cast<unsigned char>(c)) && all;
    }
    return all;
}

ui::ControlState* CDialog::FocusedWritableEdit() {
    if (!AcceptsInput() || m_focus < 0) {
        return nullptr;
    }
    ui::ControlState& state = m_controls[static_cast<std::size_t>(m_focus)];
    if (state.kind() != ui::ControlKind::Edit || !state.enabled) {
        return nullptr;
    }
    state.selEnd = std::min(state.selEnd, state.text.size());
    state.selStart = std::min(state.selStart, state.selEnd);
    return &state;
}

bool CDialog::Paste(const std::string& text) {
    ui::ControlState* state = FocusedWritableEdit();
    if (state == nullptr) {
        return false;
    }
    // A single-line field takes the first line of what is pasted, as much as fits.
    std::string line = text.substr(0, text.find_first_of("\r\n"));
    const std::size_t start = state->selStart;
    const std::size_t selected = state->selEnd - start;
    const std::size_t kept = state->text.size() - selected;
    const std::size_t room = state->limit > kept ? state->limit - kept : 0;
    line.resize(std::min(line.size(), room));
    state->text.replace(start, selected, line);
    state->selStart = state->selEnd = start + line.size();
    state->modified = state->modified || selected > 0 || !line.empty();
    ControlChanged(m_focus);
    return true;
}

bool CDialog::PressDelete() {
    ui::ControlState* state = FocusedWritableEdit();
    if (state == nullptr) {
        return false;
    }
    // With nothing selected, the character after the caret goes.
    if (state->selStart == state->selEnd && state->selEnd < state->text.size()) {
        ++state->selEnd;
    }
    state->modified = state->modified || state->selStart != state->selEnd;
    state->text.erase(state->selStart, state->selEnd - state->selStart);
    state->selEnd = state->selStart;
    ControlChanged(m_focus);
    return true;
}

std::string CDialog::Cut() {
    ui::ControlState* state = FocusedWritableEdit();
    if (state == nullptr || state->selStart == state->selEnd) {
        return {};
    }
    std::string cut = state->text.substr(state->selStart, state->selEnd - state->selStart);
    state->text.erase(state->selStart, cut.size());
    state->selEnd = state->selStart;
    state->modified = true;
    ControlChanged(m_focus);
    return cut;
}

bool CDialog::SelectText(int id, int start, int end) {
    const int index = InputTarget(id);
    auto* edit = dynamic_cast<CEdit*>(ObjectAt(index));
    if (edit == nullptr) {
        return false;
    }
    edit->SetSel(start, end);
    return true;
}

bool CDialog::ChooseItem(int id, int index) {
    const int control = InputTarget(id);
    auto* list = dynamic_cast<CComboBox*>(ObjectAt(control));
    if (list == nullptr || index < 0 || index >= list->GetCount()) {
        return false;
    }
    MoveFocus(control, false);
    if (!AcceptsInput()) {
        return true;
    }
    list->SetCurSel(index);
    OnCommand(id, CBN_SELCHANGE);
    return true;
}

bool CDialog::Scroll(int id, UINT code, int position) {
    const int control = InputTarget(id);
    auto* slider = dynamic_cast<CSliderCtrl*>(ObjectAt(control));
    if (slider == nullptr) {
        return false;
    }
    MoveFocus(control, false);
    if (!AcceptsInput()) {
        return true;
    }
    // The trackbar moves its thumb itself, within its range, before it tells the dialog.
    const int pos = slider->GetPos();
    switch (code) {
    case TB_LINEUP:
        slider->SetPos(pos - slider->GetLineSize());
        break;
    case TB_LINEDOWN:
        slider->SetPos(pos + slider->GetLineSize());
        break;
    case TB_PAGEUP:
        slider->SetPos(pos - slider->GetPageSize());
        break;
    case TB_PAGEDOWN:
        slider->SetPos(pos + slider->GetPageSize());
        break;
    case TB_THUMBPOSITION:
    case TB_THUMBTRACK:
        slider->SetPos(position);
        break;
    case TB_TOP:
        slider->SetPos(slider->GetRangeMin());
        break;
    case TB_BOTTOM:
        slider->SetPos(slider->GetRangeMax());
        break;
    default:
        break;
    }
    // The message carries the thumb position in 16 bits, and only for the thumb codes.
    const bool thumb = code == TB_THUMBPOSITION || code == TB_THUMBTRACK;
    const UINT carried = thumb ? static_cast<std::uint16_t>(slider->GetPos()) : 0u;
    OnHScroll(code, carried, slider);
    return true;
}

bool CDialog::ReleaseCapture(int id) {
    const int control = InputTarget(id);
    if (control < 0) {
        return false;
    }
    OnNotify(id, NM_RELEASEDCAPTURE);
    return true;
}

bool CDialog::Wheel(int id, int notches) {
    const int control = InputTarget(id);
    if (control < 0 || notches == 0) {
        return false;
    }
    const ui::ControlState& state = m_controls[static_cast<std::size_t>(control)];
    const bool up = notches > 0;
    const int count = up ? notches : -notches;
    if (state.kind() == ui::ControlKind::Trackbar) {
        for (int i = 0; i < count && AcceptsInput(); ++i) {
            Scroll(id, up ? TB_LINEUP : TB_LINEDOWN, 0);
        }
        Scroll(id, TB_ENDTRACK, 0);
        return true;
    }
    if (!ui::IsListKind(state.kind()) || control != m_focus) {
        return false;
    }
    for (int i = 0; i < count && AcceptsInput(); ++i) {
        // With nothing chosen, a notch either way chooses the first item.
        const int sel = state.curSel;
        const int next = sel < 0 ? 0 : sel + (up ? -1 : 1);
        if (next == sel || next < 0 || next >= static_cast<int>(state.items.size())) {
            break;
        }
        ChooseItem(id, next);
    }
    return true;
}

bool CDialog::SysCommand(UINT id, LPARAM param) {
    if (!AcceptsInput()) {
        return false;
    }
    OnSysCommand(id, param);
    return true;
}

void CDialog::SetIconic(bool iconic) {
    if (m_iconic != iconic) {
        m_iconic = iconic;
        WindowChanged();
    }
}

void CDialog::SetClientSize(int width, int height) {
    m_clientWidth = width;
    m_clientHeight = height;
}

bool CDialog::Paint() {
    if (!m_created) {
        return false;
    }
    OnPaint();
    return true;
}
