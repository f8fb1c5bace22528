// The dialog manager's keys: Tab, the arrow keys, Enter and Esc, and the default button
// that follows the focus.
#include "ui/control_groups.h"
#include "ui/dialog.h"

#include <algorithm>

namespace {

bool IsPushButton(ui::ControlKind kind) {
    return kind == ui::ControlKind::PushButton || kind == ui::ControlKind::DefPushButton;
}

// Controls that take their arrow keys for themselves.
bool KeepsArrowKeys(ui::ControlKind kind) {
    return ui::IsEditKind(kind) || ui::IsListKind(kind) || kind == ui::ControlKind::Trackbar;
}

} // namespace

// --- Tab ---

int CDialog::TabAnchor(int index) const {
    if (m_template.controls[static_cast<std::size_t>(index)].kind != ui::ControlKind::RadioButton) {
        return index;
    }
    const std::vector<int> set = ui::RadioSetOf(m_template, index);
    for (int i : set) {
        if (m_controls[static_cast<std::size_t>(i)].has(ui::kTabStop)) {
            return i;
        }
    }
    // A set without a tab stop still has its place in the Tab order, or the keyboard
    // could never reach it.
    return set.front();
}

int CDialog::TabLanding(int index) const {
    const ui::ControlState& state = m_controls[static_cast<std::size_t>(index)];
    if (state.kind() != ui::ControlKind::RadioButton) {
        return state.enabled ? index : -1;
    }
    const std::vector<int> set = ui::RadioSetOf(m_template, index);
    for (int i : set) {
        const ui::ControlState& button = m_controls[static_cast<std::size_t>(i)];
        if (button.check == BST_CHECKED && button.enabled) {
            return i;
        }
    }
    const int anchor = TabAnchor(index);
    if (m_controls[static_cast<std::size_t>(anchor)].enabled) {
        return anchor;
    }
    const auto enabled = std::find_if(set.begin(), set.end(), [this](int i) {
        return m_controls[static_cast<std::size_t>(i)].enabled;
    });
    return enabled != set.end() ? *enabled : -1;
}

bool CDialog::IsTabStop(int index) const {
    const ui::ControlState& state = m_controls[static_cast<std::size_t>(index)];
    if (state.kind() == ui::ControlKind::RadioButton) {
        return TabAnchor(index) == index && TabLanding(index) >= 0;
    }
    return state.has(ui::kTabStop) && state.enabled;
}

void CDialog::FocusFirstTabStop() {
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        if (IsTabStop(static_cast<int>(i))) {
            MoveFocus(TabLanding(static_cast<int>(i)), true);
            return;
        }
    }
}

bool CDialog::PressTab(bool backward) {
    if (!AcceptsInput() || m_controls.empty()) {
        return false;
    }
    const int count = static_cast<int>(m_controls.size());
    const int start = m_focus < 0 ? (backward ? 0 : count - 1) : TabAnchor(m_focus);
    for (int step = 1; step <= count; ++step) {
        const int i = ((start + (backward ? -step : step)) % count + count) % count;
        if (IsTabStop(i)) {
            MoveFocus(TabLanding(i), true);
            return true;
        }
    }
    return false;
}

// --- Arrow keys ---

std::vector<int> CDialog::ArrowRing(int index) const {
    if (m_template.controls[static_cast<std::size_t>(index)].kind == ui::ControlKind::RadioButton) {
        return ui::RadioSetOf(m_template, index);
    }
    std::vector<int> ring;
    const ui::IndexRange group = ui::GroupOf(m_template, index);
    for (int i = group.first; i < group.last; ++i) {
        const ui::ControlKind kind = m_template.controls[static_cast<std::size_t>(i)].kind;
        if (ui::TakesFocus(kind) && kind != ui::ControlKind::RadioButton) {
            ring.push_back(i);
        }
    }
    return ring;
}

bool CDialog::PressArrow(ui::Arrow arrow) {
    if (!AcceptsInput() || m_focus < 0 ||
        KeepsArrowKeys(m_controls[static_cast<std::size_t>(m_focus)].kind())) {
        return false;
    }
    const bool next = arrow == ui::Arrow::Right || arrow == ui::Arrow::Down;
    const std::vector<int> ring = ArrowRing(m_focus);
    const int size = static_cast<int>(ring.size());
    const int at = static_cast<int>(std::find(ring.begin(), ring.end(), m_focus) - ring.begin());
    for (int step = 1; step < size; ++step) {
        const int target =
            ring[static_cast<std::size_t>(((at + (next ? step : -step)) % size + size) % size)];
        const ui::ControlState& state = m_controls[static_cast<std::size_t>(target)];
        if (!state.enabled) {
            continue;
        }
        MoveFocus(target, true);
        // An automatic radio button reached by the keyboard is chosen, as by a click.
        if (state.kind() == ui::ControlKind::RadioButton && AcceptsInput()) {
            ClickRadio(target);
            OnCommand(state.id(), BN_CLICKED);
        }
        return true;
    }
    return true; // nothing else in the group to go to: the key is taken all the same
}

// --- Enter and Esc ---

int CDialog::DefaultButtonIndex() const {
    if (m_focus >= 0 && IsPushButton(m_controls[static_cast<std::size_t>(m_focus)].kind())) {
        return m_focus;
    }
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        if (m_controls[i].kind() == ui::ControlKind::DefPushButton) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool CDialog::PressEnter() {
    if (!AcceptsInput()) {
        return false;
    }
    // The focus does not move: a field being edited is not left.
    const int index = DefaultButtonIndex();
    if (index < 0) {
        OnCommand(IDOK, BN_CLICKED);
        return true;
    }
    const ui::ControlState& button = m_controls[static_cast<std::size_t>(index)];
    if (!button.enabled) {
        return false;
    }
    OnCommand(button.id(), BN_CLICKED);
    return true;
}

bool CDialog::PressEsc() {
    if (!AcceptsInput()) {
        return false;
    }
    OnCommand(IDCANCEL, BN_CLICKED);
    return true;
}
