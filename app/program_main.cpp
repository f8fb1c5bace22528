// The start of each program on the Qt view, given the program's own resources.
#include "app/program_main.h"

#include "app/display_probe.h"
#include "app/module_path.h"
#include "ui/modal_host.h"
#include "ui/program_title.h"
#include "ui/win_app.h"
#include "view/application.h"
#include "view/qt_modal_host.h"

#include <cstdio>
#include <string>

namespace app {

int ProgramMain(const char* argv0, const ui::ResourceTable& resources, const char* desktopId) {
    const std::string modulePath = app::ModulePath(argv0);
    // Asked before the toolkit starts, which ends the process when no display answers.
    if (const std::string problem = app::DisplayProblem(app::ProcessEnvironment());
        !problem.empty()) {
        const std::string title = ui::TitleFromModulePath(modulePath);
        std::fprintf(stderr, "%s: no display to open its window on (%s)\n", title.c_str(),
                     problem.c_str());
        return 1;
    }
    ui::SetResources(resources);
    view::Application application(modulePath, desktopId);
    view::QtModalHost host;
    const ui::ScopedModalHost modalHost(host);
    return AfxWinMain(modulePath);
}

} // namespace app
