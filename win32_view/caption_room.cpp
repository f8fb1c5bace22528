#include "win32_view/caption_room.h"

#include "win32_view/under_wine.h"

#include <algorithm>
#include <vector>

namespace win32_view {
namespace {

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
        if (!IsMarkedButton(control)) {
            continue;
        }
        SIZE ideal{};
        if (SendMessageA(control, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)) == FALSE) {
            continue;
        }
        const RECT own = RectIn(dialog, control);
        const LONG want = own.left + ideal.cx;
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
