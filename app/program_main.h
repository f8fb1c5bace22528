// What each program's main does: install the program's resources, start the view (Qt on
// Linux, after a check for a display; Win32 on Windows) and run the application object.
#pragma once

#include "ui/resources.h"

namespace app {

// `argv0` is the program's own argv[0]; `desktopId` its name on a Linux desktop. Returns
// the program's exit code.
int ProgramMain(const char* argv0, const ui::ResourceTable& resources, const char* desktopId);

} // namespace app
