// The OP main dialog run as the program runs it, on a Wine prefix of the test's own with
// the game registered at C:\Games\OP, driven through the user entry points.
#pragma once

#include "dialog_fixture.h"
#include "dialogs/op/main_dlg.h"

namespace qmtest {

inline constexpr const char* kOpKey = "Software\\Taldren\\Starfleet Command Orion Pirates";

class MainDlgTest : public MainDialogFixture<CMainDlg> {
protected:
    MainDlgTest() : MainDialogFixture({kOpKey, "Directory", "Games/OP", "QuellmarkOP"}) {}
};

} // namespace qmtest
