// The record as the program starts: every field zero, and the edition of the test's own
// program (the test links qm_test_edition_<op|eaw>, which defines this).
#pragma once

namespace qmtest {

void ResetTheSettings();

} // namespace qmtest
