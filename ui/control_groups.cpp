#include "ui/control_groups.h"

#include <cstddef>

namespace ui {
namespace {

const ControlTemplate& At(const DialogTemplate& t, int index) {
    return t.controls[static_cast<std::size_t>(index)];
}

bool Holds(const DlgRect& outer, const DlgRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

// A radio button whose group a radio button starts: the template groups it itself.
bool GroupedByTemplate(const DialogTemplate& t, int index) {
    return At(t, GroupOf(t, index).first).kind == ControlKind::RadioButton;
}

} // namespace

IndexRange GroupOf(const DialogTemplate& t, int index) {
    const int count = static_cast<int>(t.controls.size());
    IndexRange range{index, index + 1};
    while (range.first > 0 && (At(t, range.first).style & kGroup) == 0) {
        --range.first;
    }
    while (range.last < count && (At(t, range.last).style & kGroup) == 0) {
        ++range.last;
    }
    return range;
}

int EnclosingGroupBox(const DialogTemplate& t, int index) {
    const DlgRect rect = ClosedRect(At(t, index));
    int found = -1;
    long foundArea = 0;
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        const ControlTemplate& box = t.controls[i];
        if (static_cast<int>(i) == index || box.kind != ControlKind::GroupBox ||
            !Holds(box.rect, rect)) {
            continue;
        }
        const long area = static_cast<long>(box.rect.cx) * box.rect.cy;
        if (found < 0 || area < foundArea) {
            found = static_cast<int>(i);
            foundArea = area;
        }
    }
    return found;
}

std::vector<int> RadioSetOf(const DialogTemplate& t, int index) {
    std::vector<int> set;
    if (At(t, index).kind != ControlKind::RadioButton) {
        return set;
    }
    const IndexRange group = GroupOf(t, index);
    if (GroupedByTemplate(t, index)) {
        for (int i = group.first; i < group.last; ++i) {
            if (At(t, i).kind == ControlKind::RadioButton) {
                set.push_back(i);
            }
        }
        return set;
    }
    const int box = EnclosingGroupBox(t, index);
    const int count = static_cast<int>(t.controls.size());
    for (int i = 0; i < count; ++i) {
        if (At(t, i).kind != ControlKind::RadioButton || GroupedByTemplate(t, i) ||
            EnclosingGroupBox(t, i) != box) {
            continue;
        }
        if (box >= 0 || GroupOf(t, i).first == group.first) {
            set.push_back(i);
        }
    }
    return set;
}

} // namespace ui
