#include "win32_view/caption_room.h"

#include "win32_view/under_wine.h"

#include <algorithm>
#include <string>
#include <vector>

namespace win32_view {
namespace {

bool IsDropDownList(HWND control) {
    char name[16] = {};
    GetClassNameA(control, name, sizeof name);
    return lstrcmpiA(name, "ComboBox") == 0 &&
           (GetWindowLongPtrA(control, GWL_STYLE) & 0x3) == CBS_DROPDOWNLIST;
}

// The width a drop-down list needs to show its widest item in the field beside its arrow:
// the field as the system lays it out (GetComboBoxInfo), the item set in from the field's
// edge by the width of the list's frame.
LONG ListWidthNeeded(HWND list) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (GetComboBoxInfo(list, &info) == FALSE) {
        return 0;
    }
    const HDC dc = GetDC(list);
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(list, WM_GETFONT, 0, 0)));
    LONG widest = 0;
    const auto count = SendMessageA(list, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        std::string item(static_cast<std::size_t>(SendMessageA(list, CB_GETLBTEXTLEN, i, 0)) + 1,
                         '\0');
        SendMessageA(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()));
        SIZE extent{};
        GetTextExtentPoint32A(dc, item.c_str(), static_cast<int>(item.size()) - 1, &extent);
        widest = std::max<LONG>(widest, extent.cx);
    }
    SelectObject(dc, old);
    ReleaseDC(list, dc);
    RECT client{};
    GetClientRect(list, &client);
    const LONG beside = client.right - (info.rcItem.right - info.rcItem.left);
    return beside + widest + 2 * GetSystemMetrics(SM_CXEDGE);
}

bool IsMarkedButton(HWND control) {
    char name[16] = {};
    GetClassNameA(control, name, sizeof name);
    if (lstrcmpiA(name, "Button") != 0 || GetWindowTextLengthA(control) == 0) {
        return false;
    }
    switch (GetWindowLongPtrA(control, GWL_STYLE) & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return true;
    default:
        return false;
    }
}

// A control's rectangle in the dialog's client coordinates.
RECT RectIn(HWND dialog, HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

bool Contains(const RECT& outer, const RECT& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

bool Overlaps(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// How far the control's right edge may move: to the dialog's edge, the inside of a frame
// around it, or the next control beside it, whichever comes first.
LONG FreeRightEdge(HWND dialog, HWND control, const std::vector<HWND>& controls) {
    RECT client{};
    GetClientRect(dialog, &client);
    const RECT own = RectIn(dialog, control);
    LONG limit = client.right;
    const int frame = GetSystemMetrics(SM_CXEDGE);
    for (const HWND other : controls) {
        // Its own style, as the dialog is not shown yet when its room is made.
        if (other == control || (GetWindowLongPtrA(other, GWL_STYLE) & WS_VISIBLE) == 0) {
            continue;
        }
        const RECT rect = RectIn(dialog, other);
        if (Contains(rect, own)) {
            limit = std::min<LONG>(limit, rect.right - frame); // inside the frame's edge
        } else if (rect.top < own.bottom && own.top < rect.bottom && rect.left >= own.right) {
            limit = std::min<LONG>(limit, rect.left); // the next control on the same rows
        } else if (Overlaps(rect, own)) {
            return own.right; // already shares its room: left as laid out
        }
    }
    return limit;
}

} // namespace

int MakeRoomForCaptions(HWND dialog) {
    if (!UnderWine()) {
        return 0;
    }
    std::vector<HWND> controls;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        controls.push_back(child);
    }
    int widened = 0;
    for (const HWND control : controls) {
        LONG needed = 0;
        if (IsMarkedButton(control)) {
            SIZE ideal{};
            if (SendMessageA(control, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)) !=
                FALSE) {
                needed = ideal.cx;
            }
        } else if (IsDropDownList(control)) {
            needed = ListWidthNeeded(control);
        }
        if (needed == 0) {
            continue;
        }
        const RECT own = RectIn(dialog, control);
        const LONG want = own.left + needed;
        if (want <= own.right) {
            continue;
        }
        const LONG right = std::min(want, FreeRightEdge(dialog, control, controls));
        if (right > own.right) {
            SetWindowPos(control, nullptr, 0, 0, right - own.left, own.bottom - own.top,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            ++widened;
        }
    }
    return widened;
}

} // namespace win32_view
