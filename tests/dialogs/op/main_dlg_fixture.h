// The OP main dialog run as the program runs it, on a Wine prefix of the test's own with
// the game registered at C:\Games\OP, driven through the user entry points.
#pragma once

#include "../dialog_fixture.h"
#include "dialogs/op/main_dlg.h"
#include "res/op/resource.h"
#include "tests/support/program_facts.h"

namespace qmtest {

using dialogs::op::CMainDlg;

class MainDlgTest : public MainDialogFixture<CMainDlg> {
protected:
    MainDlgTest()
        : MainDialogFixture(
              {kOpFacts.registryKey, kOpFacts.registryValue, "Games/OP", "QuellmarkOP"}) {}
};

} // namespace qmtest
