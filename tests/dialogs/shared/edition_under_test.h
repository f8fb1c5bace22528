// The edition whose main dialog the tests of this folder run: each test program links one
// edition and names it in a compile definition, so that these tests, written once, run in
// both. It gives the fixture MainDlgTest, the dialog CMainDlg, the edition's control ids,
// its race checkboxes kRaces and its title kProgramTitle.
#pragma once

#if defined(QM_TEST_EDITION_OP) && !defined(QM_TEST_EDITION_EAW)
#include "../op/main_dlg_fixture.h"
#elif defined(QM_TEST_EDITION_EAW) && !defined(QM_TEST_EDITION_OP)
#include "../eaw/eaw_fixture.h"
#else
#error "A test program of the main dialogs names one edition: QM_TEST_EDITION_OP or _EAW"
#endif
