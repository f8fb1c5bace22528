// How the controls of a template belong together, for the keyboard and for assistive
// technology: the groups the group style starts, the group box a control sits in, and the
// sets of radio buttons that make one choice. Pure functions of the template.
#pragma once

#include "ui/dialog_template.h"

#include <vector>

namespace ui {

// The indexes [first, last) of the group that holds the control at `index`: from the
// nearest control at or before it with the group style (the first control always starts
// one) up to the next control with the group style.
struct IndexRange {
    int first = 0;
    int last = 0;
};
IndexRange GroupOf(const DialogTemplate& dialogTemplate, int index);

// The innermost group box whose rectangle holds the control's rectangle; -1 when none does.
int EnclosingGroupBox(const DialogTemplate& dialogTemplate, int index);

// The radio buttons that make one choice with the radio button at `index`, in template
// order (empty for a control that is no radio button). A group that a radio button starts
// is a set of its own, as the template draws it. Radio buttons whose group something else
// starts are left ungrouped by the template (the dialog keeps them exclusive itself); the
// user sees them as one choice by where they sit, so those in the same group box, or in
// none and of the same group, form one set.
std::vector<int> RadioSetOf(const DialogTemplate& dialogTemplate, int index);

} // namespace ui
