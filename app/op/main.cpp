// QuellmarkOP: on Linux it answers the command line without the toolkit, and becomes its
// window program (window_main.cpp) for a window; on Windows it answers the same command line
// on the console it was started from, and without arguments starts the application object
// on the Win32 view.
#include "editions/op.h"

#include "cli/op/command_line.h"

#ifdef _WIN32
#include "app/program_main.h"
#include "res/op/resources.h"
#else
#include "app/program_start.h"
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    return app::ProgramMain(
        argc, argv,
        {res::op::kResources, res::op::kDesktopId, edition::OpEdition(), &cli::OpCommandLine()});
#else
    return app::StartProgram(argc, argv, edition::OpEdition(), cli::OpCommandLine());
#endif
}
