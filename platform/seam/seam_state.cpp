/*
 * Counts what the layer's code does and makes chosen calls fail, all through one record that lasts
 * as long as the program.
 */
#include "platform/seam/seam_state.h"

#include "platform/seam/seam_record.h"

namespace platform::seam {

SeamState& State() {
    static SeamState state;
    return state;
}

DWORD TakeProfileWriteFault() {
    SeamState& s = State();
    ++s.writeCalls;
    // The fault fires once: with failingWrite at 3, the call that brings writeCalls to 3 takes it.
    if (s.failingWrite != 0 && s.writeCalls == s.failingWrite) {
        s.failingWrite = 0;
        return s.writeError;
    }
    return 0;
}

LONG RegistryOpenFault() {
    SeamState& s = State();
    ++s.openCalls;
    if (s.failingOpen != 0 && s.openCalls == s.failingOpen) {
        s.failingOpen = 0;
        return s.failingOpenError;
    }
    // Unlike the fault above, this one stays until changed.
    return s.openError;
}

void KeyOpened() {
    ++State().openKeys;
}

void KeyClosed() {
    --State().openKeys;
}

void RegistryFileRead() {
    ++State().registryReads;
}

void ProfileFileRead() {
    ++State().profileReads;
}

void LauncherDatabaseOpened() {
    ++State().databaseOpens;
}

} // namespace platform::seam
