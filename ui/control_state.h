// What a control holds while its dialog exists: the state the view shows and the user and
// the program change.
#pragma once

#include "ui/dialog_template.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ui {

// The typed-text limit of an edit when the program sets none.
inline constexpr std::size_t kDefaultTextLimit = 30000;
// The limit that LimitText(0) gives: as good as none.
inline constexpr std::size_t kMaxTextLimit = 0x7FFFFFFE;

struct ControlState {
    const ControlTemplate* tmpl = nullptr;
    std::string text; // caption, edit text, or the drop-down list's selected item
    int check = 0;    // BST_UNCHECKED, BST_CHECKED
    bool enabled = true;

    // Edit: the limit on what the user types, and the selection (caret = selEnd).
    std::size_t limit = kDefaultTextLimit;
    std::size_t selStart = 0;
    std::size_t selEnd = 0;
    // Edit: the user has changed the text since the program last set it.
    bool modified = false;

    // Drop-down list.
    std::vector<std::string> items;
    int curSel = -1;

    // Trackbar.
    int rangeMin = 0;
    int rangeMax = 100;
    int pos = 0;
    int lineSize = 1;
    int pageSize = 20;

    int id() const { return tmpl->id; }
    ControlKind kind() const { return tmpl->kind; }
    bool has(unsigned style) const { return (tmpl->style & style) != 0; }
};

} // namespace ui
