// The names by which assistive technology announces the controls of a template, found
// from where the controls stand, so that no control needs a name written for it.
#pragma once

#include "ui/dialog_template.h"

#include <string>

namespace ui {

// The name of the control at `index`, never empty:
// - a control with a caption of its own is named by it (push buttons, check boxes and
//   radio buttons with text, static texts, group boxes);
// - a check box or radio button without one by the label of its row, the nearest static
//   text to its right ("Battleship");
// - an edit field in such a row, between the check box and its label, by that label and
//   the heading of its column ("Battleship odds (%)");
// - any other field, list or trackbar by the label to its left on its row, or else the
//   one above it, or else the group box it sits in ("Difficulty");
// - a static icon by the program title.
// Labels are used without their trailing colon. The last resort is the dialog's caption.
std::string AccessibleName(const DialogTemplate& dialogTemplate, int index);

} // namespace ui
