// The binding tables of the OP main dialog beyond those both main dialogs share: which
// control goes with which of its own values, in the order the data exchange visits them.
#pragma once

#include "dialogs/main_dlg_rows.h"
#include "dialogs/op/main_dlg.h"

#include <span>

namespace dialogs::op {

struct OwnCheckBinding {
    int id;
    int CMainDlg::*value;
};

struct ButtonBinding {
    int id;
    CButton CMainDlg::*button;
};

extern const std::span<const ButtonBinding> kEraButtons;
extern const std::span<const ButtonBinding> kX1Buttons;
// Check values exchanged after the shared ones: the cartels and the first mod-support
// options.
extern const std::span<const OwnCheckBinding> kOwnChecks;

} // namespace dialogs::op
