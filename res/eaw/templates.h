// The dialog templates of QuellmarkEAW.
#pragma once

#include "ui/dialog_template.h"

namespace res::eaw {

extern const ui::DialogTemplate kAboutDialog; // 100
extern const ui::DialogTemplate kMainDialog;  // 102

} // namespace res::eaw
