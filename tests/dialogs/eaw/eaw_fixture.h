// The EAW main dialog run as QuellmarkEAW runs it, on a Wine prefix of the test's own with
// "Starfleet Command II" registered at C:\Games\EAW, driven through the user entry points;
// and what the tests both main dialogs share need to know of this edition.
#pragma once

#include "../dialog_fixture.h"
#include "dialogs/eaw/main_dlg.h"
#include "res/eaw/resource.h"
#include "tests/support/program_facts.h"

namespace qmtest {

using dialogs::eaw::CMainDlg;
using namespace res::eaw;

// The title the program runs under, the caption of its error boxes.
inline constexpr const char* kProgramTitle = "QuellmarkEAW";

class MainDlgTest : public MainDialogFixture<CMainDlg> {
protected:
    MainDlgTest()
        : MainDialogFixture(
              {kEawFacts.registryKey, kEawFacts.registryValue, "Games/EAW", kProgramTitle}) {}
};

// The EAW race checkboxes and their bits.
inline constexpr CheckboxBit kRaces[] = {
    {IDC_FEDERATION, 0}, {IDC_KLINGON, 1}, {IDC_ROMULAN, 2},
    {IDC_LYRAN, 3},      {IDC_HYDRAN, 4},  {IDC_GORN, 5},
    {IDC_ISC, 6},        {IDC_MIRAK, 7},   {IDC_UNALIGNED_PIRATES, 8},
    {IDC_MONSTER, 9},
};

} // namespace qmtest
