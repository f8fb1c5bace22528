// What assistive technology needs of the widgets beyond what Qt gives them: the name of
// every control, and the kind of the radio buttons that their dialog keeps exclusive
// itself (Qt would take those for check boxes).
#pragma once

#include "ui/dialog_template.h"

#include <QWidget>

namespace view {

// Names the widget of the control at `index` as ui::AccessibleName does, and makes sure
// that its kind is reported rightly.
void MakeAccessible(QWidget& widget, const ui::DialogTemplate& dialogTemplate, int index);

} // namespace view
