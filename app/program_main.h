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
    // The command line a Windows program answers when started with arguments; nullptr for a
    // Linux window program, whose caller has answered it (app/program_start.h).
    const cli::CommandLineEdition* commandLine;
};

// `argc` and `argv` are the program's own. theSettings is handed the program's edition
// first. On Windows arguments make it a command-line program (no window); on Linux this is
// the window program, and opens the window. Returns the program's exit code.
int ProgramMain(int argc, char** argv, const Program& program);

} // namespace app
