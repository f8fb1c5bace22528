// QuellmarkEAW: starts the application object on the Qt view.
#include "app/program_main.h"
#include "res/eaw/resources.h"

int main(int /*argc*/, char** argv) {
    return app::ProgramMain(argv[0], res::eaw::kResources, res::eaw::kDesktopId);
}
