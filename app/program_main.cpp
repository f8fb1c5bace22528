// The start of each Linux window program on the Qt view, given the program's own resources.
#include "app/program_main.h"

#include "app/display_probe.h"
#include "app/module_path.h"
#include "settings/mission_settings.h"
#include "ui/modal_host.h"
#include "ui/program_title.h"
#include "ui/win_app.h"
#include "view/application.h"
#include "view/qt_modal_host.h"

#include <cstdio>
#include <string>

namespace app {

// The window program: the program the user called has answered its command line already
// (program_start.cpp), and put a --prefix in the environment this process inherited.
int ProgramMain(int /*argc*/, char** argv, const Program& program) {
    theSettings.UseEdition(program.edition);
    const std::string modulePath = app::ModulePath(argv[0]);
    // Asked before the toolkit starts, which ends the process when no display answers.
    if (const std::string problem = app::DisplayProblem(app::ProcessEnvironment());
        !problem.empty()) {
        const std::string title = ui::TitleFromModulePath(modulePath);
        std::fprintf(stderr, "%s: no display to open its window on (%s)\n", title.c_str(),
                     problem.c_str());
        return 1;
    }
    ui::SetResources(program.resources);
    view::Application application(modulePath, program.desktopId);
    view::QtModalHost host;
    const ui::ScopedModalHost modalHost(host);
    return AfxWinMain(modulePath);
}

} // namespace app
