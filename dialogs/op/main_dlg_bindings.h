// The binding tables of the OP main dialog: which control goes with which value of the
// dialog, in the order the data exchange visits them.
#pragma once

#include "dialogs/op/main_dlg.h"

#include <span>

namespace dialogs::op {

struct CheckBinding {
    int id;
    int CMainDlg::*value;
};

struct FieldBinding {
    int id;
    CNumberEdit CMainDlg::*field;
};

struct ButtonBinding {
    int id;
    CButton CMainDlg::*button;
};

// The odds fields, 1048 then 1047 down to 1038.
extern const std::span<const FieldBinding> kOddsFields;
extern const std::span<const ButtonBinding> kEraButtons;
extern const std::span<const ButtonBinding> kX1Buttons;
// Check values exchanged before the multiplier (the first hull checkboxes).
extern const std::span<const CheckBinding> kChecksBeforeMultiplier;
// Check values exchanged after it: races, the other hull checkboxes, mod support.
extern const std::span<const CheckBinding> kChecksAfterMultiplier;

} // namespace dialogs::op
