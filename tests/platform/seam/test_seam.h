// Hooks for tests: failures that cannot be staged with file modes (the tests run as root in
// CI), and counts of what the layer did. Nothing in the program itself calls these, and the
// programs do not hold them: they are a library of their own, qm_platform_test_seam, that
// only tests link; the layer's code reads what they ask for through platform/seam/. A test
// points the layer at its Wine prefix as the program does, with a platform::WinePrefixInUse.
#pragma once

#include "platform/win32.h"

namespace platform::test {

// Makes the nth profile write from now (1 = the next one) fail with `error`, leaving the
// file untouched. A profile write is a WritePrivateProfileStringA call or one file's
// WriteProfileStrings (all of its keys). Writes before and after it behave normally.
void FailProfileWrite(int nth, DWORD error);

// Makes every RegOpenKeyExA fail with `error` until ClearFaults.
void FailRegistryOpen(LONG error);

// Makes only the nth RegOpenKeyExA call from now (1 = the next one) fail with `error`.
void FailRegistryOpenAt(int nth, LONG error);

// Removes every injected failure.
void ClearFaults();

// Number of profile writes (as FailProfileWrite counts them) since the last ClearFaults.
int ProfileWriteCalls();

// Number of times a profile file's bytes have been read from the file by the profile
// functions (a reading used again does not count) since the process started.
int ProfileFileReads();

// Forgets the profile files' readings kept, as a new process starts without them.
void ForgetProfileFiles();

// Number of registry keys opened and not yet closed.
int OpenRegistryKeys();

// Number of times a registry file (a prefix's system.reg) has been read whole, by the
// prefix search or the registry functions, since the process started.
int RegistryFileReads();

// Number of times the prefix search has opened a launcher's database (Lutris's pga.db)
// since the process started.
int LauncherDatabaseOpens();

// Forgets the game's keys the search read for the registry functions, as a new process
// starts without them.
void ForgetKeptKeys();

} // namespace platform::test
