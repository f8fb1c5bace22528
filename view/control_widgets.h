// One real widget per control of a template, and the showing of a control's state in it.
// The widgets never keep a state of their own that differs from the control's: every
// change goes through ShowControlState.
#pragma once

#include "ui/control_state.h"
#include "ui/dialog_template.h"
#include "view/dialog_units.h"

#include <QWidget>

#include <memory>

namespace view {

// The widget for a control, in the dialog's font, placed at its rectangle. It takes no
// focus by itself (the dialog moves the focus) and, for group boxes and static texts, no
// mouse input either: clicks pass through them to what lies below, as on Windows.
std::unique_ptr<QWidget> MakeControlWidget(const ui::ControlTemplate& control, BaseUnits units,
                                           const QFont& font);

// Shows everything of the state in the widget made for it: text, check, enabled, edit
// selection, list items and selection, trackbar range and position. Signals of the widget
// are blocked meanwhile, so showing is never taken for user input.
void ShowControlState(QWidget& widget, const ui::ControlState& state);

} // namespace view
