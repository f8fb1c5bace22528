// What the test hooks have asked for and what the layer's code has counted, in one record:
// the layer's code consults and counts through seam_state.h, the tests' hooks
// (tests/platform/seam/test_seam.h) set and read it.
#pragma once

#include "platform/win32.h"

namespace platform::seam {

struct SeamState {
    int writeCalls = 0;
    int failingWrite = 0; // the call number that fails; 0 for none
    DWORD writeError = 0;
    LONG openError = 0;
    int openCalls = 0;
    int failingOpen = 0; // the open call number that fails; 0 for none
    LONG failingOpenError = 0;
    int openKeys = 0;
    int registryReads = 0;
    int databaseOpens = 0;
    int profileReads = 0;
};

SeamState& State();

} // namespace platform::seam
