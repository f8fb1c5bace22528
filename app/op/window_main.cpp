// QuellmarkOP's window program on Linux: the program the user calls (main.cpp) becomes it
// when a window is to open. It starts the application object on the Qt view.
#include "app/program_main.h"
#include "editions/op.h"
#include "res/op/resources.h"

int main(int argc, char** argv) {
    return app::ProgramMain(
        argc, argv, {res::op::kResources, res::op::kDesktopId, edition::OpEdition(), nullptr});
}
