// The EAW main dialog run as QuellmarkEAW runs it, on a Wine prefix of the test's own with
// "Starfleet Command II" registered at C:\Games\EAW, driven through the user entry points.
#pragma once

#include "../dialog_fixture.h"
#include "dialogs/eaw/main_dlg.h"
#include "tests/support/program_facts.h"

namespace qmtest {

using dialogs::eaw::CMainDlg;

class EawMainDlgTest : public MainDialogFixture<CMainDlg> {
protected:
    EawMainDlgTest()
        : MainDialogFixture(
              {kEawFacts.registryKey, kEawFacts.registryValue, "Games/EAW", "QuellmarkEAW"}) {}
};

// The EAW race checkboxes and their bits.
inline constexpr CheckboxBit kEawRaces[] = {
    {1001, 0}, {1002, 1}, {1003, 2}, {1005, 3}, {1006, 4},
    {1004, 5}, {1008, 6}, {1007, 7}, {1009, 8}, {1010, 9},
};

} // namespace qmtest
