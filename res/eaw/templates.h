// The dialog templates of QuellmarkEAW.
#pragma once

#include "ui/dialog_template.h"

namespace res::eaw {

extern const ui::DialogTemplate kAboutDialog; // 100
extern const ui::DialogTemplate kMainDialog;  // 102

// Every dialog template of the program, for what must hold of each of them.
inline const ui::DialogTemplate* const kDialogTemplates[] = {&kAboutDialog, &kMainDialog};

} // namespace res::eaw
