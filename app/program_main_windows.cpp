// The start of each program on Windows: the Win32 view, given the program's own resources.
#include "app/module_path.h"
#include "app/program_main.h"
#include "settings/mission_settings.h"
#include "ui/modal_host.h"
#include "ui/win_app.h"
#include "win32_view/win32_modal_host.h"

#include <string>

namespace app {

// There is no display to probe and no desktop entry: Windows always has a desktop, and the
// program's name there is its executable's.
int ProgramMain(int /*argc*/, char** argv, const Program& program) {
    theSettings.UseEdition(program.edition);
    const std::string modulePath = app::ModulePath(argv[0]);
    ui::SetResources(program.resources);
    // The view sets up the common controls (the slider's window class) as it starts.
    win32_view::Win32ModalHost host;
    const ui::ScopedModalHost modalHost(host);
    return AfxWinMain(modulePath);
}

} // namespace app
