// The OP main dialog run as the program runs it, on a Wine prefix of the test's own with
// the game registered at C:\Games\OP, driven through the user entry points; and what the
// tests both main dialogs share need to know of this edition.
#pragma once

#include "../dialog_fixture.h"
#include "dialogs/op/main_dlg.h"
#include "res/op/resource.h"
#include "tests/support/program_facts.h"

namespace qmtest {

using dialogs::op::CMainDlg;
using namespace res::op;

// The title the program runs under, the caption of its error boxes.
inline constexpr const char* kProgramTitle = "QuellmarkOP";

class MainDlgTest : public MainDialogFixture<CMainDlg> {
protected:
    MainDlgTest()
        : MainDialogFixture(
              {kOpFacts.registryKey, kOpFacts.registryValue, "Games/OP", kProgramTitle}) {}
};

// The OP race checkboxes and their bits.
inline constexpr CheckboxBit kRaces[] = {
    {IDC_FEDERATION, 0},
    {IDC_KLINGON, 1},
    {IDC_ROMULAN, 2},
    {IDC_LYRAN, 3},
    {IDC_HYDRAN, 4},
    {IDC_GORN, 5},
    {IDC_ISC, 6},
    {IDC_MIRAK, 7},
    {IDC_ORION_CARTEL, 8},
    {IDC_HOUSE_OF_KORGATH, 9},
    {IDC_PRIME_INDUSTRIES, 10},
    {IDC_TIGER_HEART_CARTEL, 11},
    {IDC_BEAST_RAIDERS, 12},
    {IDC_SYNDICATE, 13},
    {IDC_WYLDEFIRE_COMBINE, 14},
    {IDC_CAMBORO, 15},
    {IDC_UNALIGNED_PIRATES, 16},
    {IDC_MONSTER, 17},
};

} // namespace qmtest
