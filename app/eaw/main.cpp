// QuellmarkEAW: starts the application object on its system's view (Qt, or Win32 on Windows).
#include "app/program_main.h"
#include "editions/eaw.h"
#include "res/eaw/resources.h"

int main(int argc, char** argv) {
    return app::ProgramMain(argc, argv, res::eaw::kResources, res::eaw::kDesktopId,
                            edition::EawEdition());
}
