// The OP main dialog run as the program runs it, on a Wine prefix of the test's own with
// the game registered at C:\Games\OP, driven through the user entry points.
#pragma once

#include "dialog_fixture.h"
#include "dialogs/op/main_dlg.h"
#include "editions/op.h"

namespace qmtest {

class MainDlgTest : public MainDialogFixture<CMainDlg> {
protected:
    MainDlgTest()
        : MainDialogFixture({edition::op::kRegistryKey, edition::op::kRegistryValue, "Games/OP",
                             "QuellmarkOP"}) {}
};

} // namespace qmtest
