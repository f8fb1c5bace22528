// QuellmarkOP: on Linux it answers the command line without the toolkit, and becomes its
// window program (window_main.cpp) for a window; on Windows it starts the application object
// on the Win32 view, and takes no command line.
#include "editions/op.h"

#ifdef _WIN32
#include "app/program_main.h"
#include "res/op/resources.h"
#else
#include "app/program_start.h"
#include "cli/op/command_line.h"
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    return app::ProgramMain(
        argc, argv, {res::op::kResources, res::op::kDesktopId, edition::OpEdition(), nullptr});
#else
    return app::StartProgram(argc, argv, edition::OpEdition(), cli::OpCommandLine());
#endif
}
