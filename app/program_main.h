// What each program's main does: install the program's resources, start the view (Qt on
// Linux, after a check for a display; Win32 on Windows) and run the application object.
#pragma once

#include "editions/edition.h"
#include "ui/resources.h"

namespace app {

// `argc` and `argv` are the program's own; `desktopId` its name on a Linux desktop; `edition`
// the one whose settings it edits, which theSettings is handed first. On Linux arguments
// make it a command-line program (no window, no display); the Windows programs take none.
// Returns the program's exit code.
int ProgramMain(int argc, char** argv, const ui::ResourceTable& resources, const char* desktopId,
                const edition::Edition& edition);

} // namespace app
