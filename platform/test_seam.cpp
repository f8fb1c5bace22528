#include "platform/test_seam.h"

#include "platform/profile/profile_file_cache.h"
#include "platform/registry/registry_memo.h"
#include "platform/seam_state.h"

namespace {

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

SeamState& State() {
    static SeamState state;
    return state;
}

} // namespace

namespace platform::test {

void FailProfileWrite(int nth, DWORD error) {
    SeamState& s = State();
    s.failingWrite = nth > 0 ? s.writeCalls + nth : 0;
    s.writeError = error;
}

void FailRegistryOpen(LONG error) {
    State().openError = error;
}

void FailRegistryOpenAt(int nth, LONG error) {
    SeamState& s = State();
    s.failingOpen = nth > 0 ? s.openCalls + nth : 0;
    s.failingOpenError = error;
}

void ClearFaults() {
    SeamState& s = State();
    s.writeCalls = 0;
    s.failingWrite = 0;
    s.writeError = 0;
    s.openError = 0;
    s.failingOpen = 0;
    s.failingOpenError = 0;
}

int ProfileWriteCalls() {
    return State().writeCalls;
}

int ProfileFileReads() {
    return State().profileReads;
}

void ForgetProfileFiles() {
    platform::ForgetProfileFiles();
}

int OpenRegistryKeys() {
    return State().openKeys;
}

int RegistryFileReads() {
    return State().registryReads;
}

int LauncherDatabaseOpens() {
    return State().databaseOpens;
}

void ForgetKeptKeys() {
    platform::ForgetFoundKeys();
}

} // namespace platform::test

namespace platform::seam {

DWORD TakeProfileWriteFault() {
    SeamState& s = State();
    ++s.writeCalls;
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
