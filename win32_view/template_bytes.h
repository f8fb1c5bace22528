// A dialog template in the system's in-memory form (DLGTEMPLATE with DS_SETFONT, then one
// DLGITEMTEMPLATE per control), made from the ui's template, for CreateDialogIndirectParamA.
#pragma once

#include "platform/win32.h"
#include "ui/dialog_template.h"

#include <vector>

namespace win32_view {

// The system's class and style of one control of a template.
struct ControlClass {
    WORD ordinal = 0;              // the predefined class by ordinal; 0: by `name`
    const wchar_t* name = nullptr; // a registered class name (the common controls')
    DWORD style = 0;
};

// The window style and extended style of a dialog window with this template. The window
// is never created visible: the view shows it once it shows the dialog's state.
DWORD WindowStyleOf(const ui::DialogTemplate& dialogTemplate);
DWORD ExtendedStyleOf(const ui::DialogTemplate& dialogTemplate);

// What the system makes of a control: its class and its style. Buttons are not automatic
// (the dialog, not the control, checks them) and lists are never sorted (the dialog's
// items are already in their order).
ControlClass ClassOf(const ui::ControlTemplate& control);

// The whole template, WORD by WORD: the header, the caption, the font and its point size,
// then each control DWORD-aligned with its id, rectangle in dialog units (a drop-down list
// with its open height), class, text (a static icon names its icon resource by ordinal)
// and no creation data. Texts are the program's 8-bit ones in UTF-16, through the system's
// code page. The vector's storage is aligned for the system to read it in place.
std::vector<WORD> TemplateBytes(const ui::DialogTemplate& dialogTemplate);

} // namespace win32_view
