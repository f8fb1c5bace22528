// What the test hooks have asked for, as the layer's own code consults it.
#pragma once

#include "platform/win32.h"

namespace platform::seam {

// Counts one profile write; the error this call must fail with, or 0.
DWORD TakeProfileWriteFault();

// Counts one registry open; the error it must fail with, or 0.
LONG RegistryOpenFault();

void KeyOpened();
void KeyClosed();

// Counts one read of a registry file, by the search or the registry functions.
void RegistryFileRead();

// Counts one reading of a profile file's bytes (not a reading kept and used again).
void ProfileFileRead();

// Counts one opening of a launcher's database (Lutris's pga.db) by the prefix search.
void LauncherDatabaseOpened();

} // namespace platform::seam
