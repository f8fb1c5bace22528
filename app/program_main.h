// What each program's main does: install the program's resources, start the view (Qt on
// Linux, after a check for a display; Win32 on Windows) and run the application object.
#pragma once

#include "editions/edition.h"
#include "ui/resources.h"

namespace cli {
struct CommandLineEdition;
}

namespace app {

// What a program is made of, as its main names it.
struct Program {
    const ui::ResourceTable& resources;
    const char* desktopId; // its name on a Linux desktop
    const edition::Edition& edition;
    // nullptr where the program takes no command line (the Windows programs).
    const cli::CommandLineEdition* commandLine;
};

// `argc` and `argv` are the program's own. theSettings is handed the program's edition
// first. On Linux arguments make it a command-line program (no window, no display); the
// Windows programs take none. Returns the program's exit code.
int ProgramMain(int argc, char** argv, const Program& program);

} // namespace app
