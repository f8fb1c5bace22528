// Whether the captions of a real dialog window's controls fit them, as the system draws
// them with each control's own font: a static text's words all within its rectangle, a
// button's, check box's or radio button's caption within the part of the control that
// shows it, a group box's title within its frame, a drop-down list's items beside its
// arrow.
#pragma once

#include "platform/win32.h"

#include <string>
#include <vector>

namespace qmtest {

// One line for each control whose caption does not fit (its text, what it needs and what
// it has); empty when every caption fits.
std::vector<std::string> CaptionOverflows(HWND dialog);

} // namespace qmtest
