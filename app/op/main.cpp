// QuellmarkOP: starts the application object on its system's view (Qt, or Win32 on Windows).
#include "app/program_main.h"
#include "editions/op.h"
#include "res/op/resources.h"

#ifndef _WIN32
#include "cli/op/command_line.h"
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    const cli::CommandLineEdition* const commandLine = nullptr; // the Windows programs take none
#else
    const cli::CommandLineEdition* const commandLine = &cli::OpCommandLine();
#endif
    return app::ProgramMain(
        argc, argv, {res::op::kResources, res::op::kDesktopId, edition::OpEdition(), commandLine});
}
