// Room for captions that Wine draws wider than Windows does.
//
// The templates' rectangles were made for Windows' drawing of "MS Sans Serif" 8. Under Wine,
// even in that face, a check box or radio button sets its caption a little further from its
// mark, and a drop-down list leaves its item a little less room beside its arrow: a caption
// or item made to fill its rectangle loses its last pixels. There the view widens such a
// control to the size its caption needs (the system's BCM_GETIDEALSIZE for a button; for a
// list its widest item in the field the system lays out), as far as that room is free:
// within the dialog and within any frame around the control, clear of every other control.
// On Windows nothing is moved.
#pragma once

#include "platform/win32.h"

namespace win32_view {

// Widens, under Wine only, each check box, radio button and drop-down list of the dialog
// window whose caption or widest item needs more width than it has, into free room; a list
// must hold its items already. Returns how many it widened.
int MakeRoomForCaptions(HWND dialog);

} // namespace win32_view
