// The dialog templates of QuellmarkOP.
#pragma once

#include "res/prefix_chooser.h"
#include "ui/dialog_template.h"

namespace res::op {

extern const ui::DialogTemplate kAboutDialog;            // 100
extern const ui::DialogTemplate kMainDialog;             // 102
extern const ui::DialogTemplate kEnhancedShiplistDialog; // 139

// Every dialog template of the program, for what must hold of each of them; the prefix
// chooser is both programs'.
inline const ui::DialogTemplate* const kDialogTemplates[] = {
    &kAboutDialog, &kMainDialog, &kEnhancedShiplistDialog, &res::kPrefixChooserDialog};

} // namespace res::op
