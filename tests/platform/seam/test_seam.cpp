/*
 * Arms the failures and reads back the counts that tests use, all through the SeamState that
 * State() returns.
 */
#include "tests/platform/seam/test_seam.h"

#include "platform/profile/profile_file_cache.h"
#include "platform/registry/registry_memo.h"
#include "platform/seam/seam_record.h"

namespace platform::test {

using seam::SeamState;
using seam::State;

void FailProfileWrite(int nth, DWORD error) {
    SeamState& s = State();
    // The target is an absolute call number: after 3 writes, nth 1 stores 4. Zero or a negative
    // nth stores 0 and so withdraws the request.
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
    // The platform:: qualifier is needed, since the bare name would find this function again and
    // recurse without end.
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
