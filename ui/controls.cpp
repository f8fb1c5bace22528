#include "ui/controls.h"

#include <algorithm>
#include <cctype>

namespace {

bool StartsWithNoCase(const std::string& item, const char* prefix) {
    for (std::size_t i = 0; prefix[i] != '\0'; ++i) {
        if (i >= item.size() || std::tolower(static_cast<unsigned char>(item[i])) !=
                                    std::tolower(static_cast<unsigned char>(prefix[i]))) {
            return false;
        }
    }
    return true;
}

bool LessNoCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

// --- CButton ---

int CButton::GetCheck() const {
    const ui::ControlState* state = State();
    return state != nullptr ? state->check : BST_UNCHECKED;
}

void CButton::SetCheck(int check) {
    SetCheckState(check);
}

// --- CEdit ---

void CEdit::LimitText(int maxChars) {
    SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(maxChars < 0 ? 0 : maxChars));
}

void CEdit::SetSel(int start, int end) {
    ui::ControlState* state = State();
    if (state == nullptr) {
        return;
    }
    const std::size_t size = state->text.size();
    // -1 as the end selects to the end of the text; -1 as the start removes the selection.
    std::size_t s = start < 0 ? size : std::min(static_cast<std::size_t>(start), size);
    std::size_t e = end < 0 ? size : std::min(static_cast<std::size_t>(end), size);
    if (start < 0) {
        s = e = state->selEnd;
    }
    state->selStart = std::min(s, e);
    state->selEnd = std::max(s, e);
    Changed();
}

BOOL CEdit::GetModify() const {
    const ui::ControlState* state = State();
    return state != nullptr && state->modified ? TRUE : FALSE;
}

void CEdit::SetModify(BOOL modified) {
    if (ui::ControlState* state = State()) {
        state->modified = modified != FALSE;
    }
}

void CEdit::OnChar(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
    DefaultOnChar(nChar);
}

void CEdit::OnKillFocus(CWnd* /*newFocus*/) {
    DefaultOnKillFocus();
}

void CEdit::OnSetFocus(CWnd* /*oldFocus*/) {}

void CEdit::DefaultOnChar(UINT nChar) {
    ui::ControlState* state = State();
    if (state == nullptr || state->kind() == ui::ControlKind::ReadOnlyEdit) {
        return;
    }
    std::string& text = state->text;
    state->selEnd = std::min(state->selEnd, text.size());
    state->selStart = std::min(state->selStart, state->selEnd);
    const std::size_t selected = state->selEnd - state->selStart;
    if (nChar == 8) {
        if (selected == 0 && state->selStart > 0) {
            --state->selStart;
        }
        state->modified = state->modified || state->selStart != state->selEnd;
        text.erase(state->selStart, state->selEnd - state->selStart);
        state->selEnd = state->selStart;
        Changed();
        return;
    }
    if (nChar < 32 || nChar == 127 || nChar > 255) {
        return;
    }
    if (text.size() - selected + 1 > state->limit) {
        return; // the field is full: the character is refused
    }
    text.replace(state->selStart, selected, 1, static_cast<char>(nChar));
    state->selEnd = state->selStart = state->selStart + 1;
    state->modified = true;
    Changed();
}

void CEdit::DefaultOnKillFocus() {
    NotifyDialog(EN_KILLFOCUS);
}

// --- CSliderCtrl ---

void CSliderCtrl::SetRange(int minimum, int maximum, BOOL /*redraw*/) {
    ui::ControlState* state = State();
    if (state == nullptr) {
        return;
    }
    state->rangeMin = minimum;
    state->rangeMax = maximum;
    if (minimum <= maximum) {
        state->pos = std::clamp(state->pos, minimum, maximum);
    }
    Changed();
}

int CSliderCtrl::GetRangeMin() const {
    const ui::ControlState* state = State();
    return state != nullptr ? state->rangeMin : 0;
}

int CSliderCtrl::GetRangeMax() const {
    const ui::ControlState* state = State();
    return state != nullptr ? state->rangeMax : 0;
}

void CSliderCtrl::SetPos(int position) {
    ui::ControlState* state = State();
    if (state == nullptr) {
        return;
    }
    state->pos = state->rangeMin <= state->rangeMax
                     ? std::clamp(position, state->rangeMin, state->rangeMax)
                     : position;
    Changed();
}

int CSliderCtrl::GetPos() const {
    const ui::ControlState* state = State();
    return state != nullptr ? state->pos : 0;
}

int CSliderCtrl::SetLineSize(int size) {
    ui::ControlState* state = State();
    if (state == nullptr) {
        return 0;
    }
    const int previous = state->lineSize;
    state->lineSize = size;
    return previous;
}

int CSliderCtrl::GetLineSize() const {
    const ui::ControlState* state = State();
    return state != nullptr ? state->lineSize : 0;
}

int CSliderCtrl::SetPageSize(int size) {
    ui::ControlState* state = State();
    if (state == nullptr) {
        return 0;
    }
    const int previous = state->pageSize;
    state->pageSize = size;
    return previous;
}

int CSliderCtrl::GetPageSize() const {
    const ui::ControlState* state = State();
    return state != nullptr ? state->pageSize : 0;
}

// --- CComboBox ---

int CComboBox::AddString(const char* item) {
    ui::ControlState* state = State();
    if (state == nullptr || item == nullptr) {
        return CB_ERR;
    }
    auto where = state->items.end();
    if (state->kind() == ui::ControlKind::SortedDropDownList) {
        where = std::upper_bound(state->items.begin(), state->items.end(), std::string(item),
                                 LessNoCase);
    }
    const int index = static_cast<int>(where - state->items.begin());
    state->items.insert(where, item);
    if (state->curSel >= index) {
        ++state->curSel;
    }
    Changed();
    return index;
}

int CComboBox::GetCount() const {
    const ui::ControlState* state = State();
    return state != nullptr ? static_cast<int>(state->items.size()) : 0;
}

int CComboBox::SetCurSel(int index) {
    ui::ControlState* state = State();
    if (state == nullptr) {
        return CB_ERR;
    }
    const bool valid = index >= 0 && index < static_cast<int>(state->items.size());
    state->curSel = valid ? index : -1;
    state->text = valid ? state->items[static_cast<std::size_t>(index)] : std::string();
    Changed();
    return valid ? index : CB_ERR;
}

int CComboBox::GetCurSel() const {
    const ui::ControlState* state = State();
    return state != nullptr ? state->curSel : CB_ERR;
}

int CComboBox::FindString(int startAfter, const char* prefix) const {
    const ui::ControlState* state = State();
    if (state == nullptr || prefix == nullptr || state->items.empty()) {
        return CB_ERR;
    }
    const int count = static_cast<int>(state->items.size());
    const int first = startAfter < 0 || startAfter >= count ? 0 : startAfter + 1;
    // The search wraps round to the top and ends at the item it started after.
    for (int n = 0; n < count; ++n) {
        const int i = (first + n) % count;
        if (StartsWithNoCase(state->items[static_cast<std::size_t>(i)], prefix)) {
            return i;
        }
    }
    return CB_ERR;
}

int CComboBox::SelectString(int startAfter, const char* prefix) {
    const int index = FindString(startAfter, prefix);
    if (index != CB_ERR) {
        SetCurSel(index);
    }
    return index;
}
