// QuellmarkOP: starts the application object on its system's view (Qt, or Win32 on Windows).
#include "app/program_main.h"
#include "editions/op.h"
#include "res/op/resources.h"

int main(int argc, char** argv) {
    return app::ProgramMain(argc, argv, res::op::kResources, res::op::kDesktopId,
                            edition::OpEdition());
}
