// Dialog templates as data: every control with its id, kind, caption, style, rectangle in
// dialog units and, for lists, its items. The order of the controls is the tab order.
#pragma once

#include <span>

namespace ui {

enum class ControlKind {
    PushButton,
    DefPushButton,
    CheckBox,    // automatic: a click toggles it
    RadioButton, // automatic: a click checks it and clears the others of its group
    Edit,
    ReadOnlyEdit,
    Static,
    GroupBox,
    Icon,
    DropDownList,
    SortedDropDownList,
    Trackbar,
};

// Control style flags.
enum ControlStyle : unsigned {
    kTabStop = 1u << 0,
    kGroup = 1u << 1, // starts a group of controls (radio buttons, arrow keys)
    kCentered = 1u << 2,
    kNoTicks = 1u << 3,
    kBorder = 1u << 4,
    kAutoHScroll = 1u << 5,
    kVScroll = 1u << 6,
};

// Dialog window style flags.
enum WindowStyle : unsigned {
    kPopup = 1u << 0,
    kVisible = 1u << 1,
    kCaption = 1u << 2,
    kSysMenu = 1u << 3,
    kThickFrame = 1u << 4, // sizing border: the user may resize the window
    kMinimizeBox = 1u << 5,
    kModalFrame = 1u << 6,
    k3DLook = 1u << 7,
    kSetForeground = 1u << 8,
    kAppWindow = 1u << 9, // shown in the task bar
};

struct DlgRect {
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    friend bool operator==(const DlgRect&, const DlgRect&) = default;
};

struct ControlTemplate {
    int id = -1;
    ControlKind kind = ControlKind::Static;
    const char* caption = ""; // nullptr: the control has no text of its own
    unsigned style = 0;
    DlgRect rect;
    std::span<const char* const> items = {}; // a drop-down list's items, in this order
    int iconId = 0;                          // a static icon's icon resource
};

struct DialogTemplate {
    int id = 0;
    const char* caption = "";
    int cx = 0; // size in dialog units
    int cy = 0;
    const char* fontName = "MS Sans Serif";
    int pointSize = 8;
    unsigned style = 0;
    std::span<const ControlTemplate> controls;

    bool IsResizable() const { return (style & kThickFrame) != 0; }
};

inline bool IsButtonKind(ControlKind kind) {
    return kind == ControlKind::PushButton || kind == ControlKind::DefPushButton ||
           kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
}
inline bool IsEditKind(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::ReadOnlyEdit;
}
inline bool IsListKind(ControlKind kind) {
    return kind == ControlKind::DropDownList || kind == ControlKind::SortedDropDownList;
}
// The height of a closed drop-down list in dialog units: one line of the dialog font and
// its frame. A list's template height is its height when open.
inline constexpr int kClosedListHeight = 12;

// Where a control stands while the dialog shows it: its rectangle, with a drop-down list
// closed.
inline DlgRect ClosedRect(const ControlTemplate& control) {
    DlgRect rect = control.rect;
    if (IsListKind(control.kind) && rect.cy > kClosedListHeight) {
        rect.cy = kClosedListHeight;
    }
    return rect;
}

// Controls that take the focus when the user clicks them.
inline bool TakesFocus(ControlKind kind) {
    return IsButtonKind(kind) || IsEditKind(kind) || IsListKind(kind) ||
           kind == ControlKind::Trackbar;
}

} // namespace ui
