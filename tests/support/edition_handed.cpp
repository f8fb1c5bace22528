// The tests of one edition work on theSettings as that edition's program does: its main
// hands the record its edition before anything runs. The record is constant-initialised, so
// it is there before this runs.
#include "tests/support/edition_handed.h"

#include "settings/mission_settings.h"

#include QM_EDITION_HEADER

namespace qmtest {
namespace {

const bool handed = (theSettings.UseEdition(QM_EDITION()), true);

} // namespace

void ResetTheSettings() {
    theSettings = CMissionSettings{QM_EDITION()};
}

} // namespace qmtest
