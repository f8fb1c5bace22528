// QuellmarkOP: starts the application object on the Qt view.
#include "app/display_probe.h"
#include "app/module_path.h"
#include "app/settings_app.h"
#include "res/op/resources.h"
#include "ui/modal_host.h"
#include "ui/program_title.h"
#include "ui/resources.h"
#include "view/application.h"
#include "view/qt_modal_host.h"

#include <cstdio>
#include <string>

int main(int /*argc*/, char** argv) {
    const std::string modulePath = app::ModulePath(argv[0]);
    // Asked before the toolkit starts, which ends the process when no display answers.
    if (const std::string problem = app::DisplayProblem(app::ProcessEnvironment());
        !problem.empty()) {
        const std::string title = ui::TitleFromModulePath(modulePath);
        std::fprintf(stderr, "%s: no display to open its window on (%s)\n", title.c_str(),
                     problem.c_str());
        return 1;
    }
    ui::SetResources(res::op::kResources);
    view::Application application(modulePath, res::op::kDesktopId);
    view::QtModalHost host;
    const ui::ScopedModalHost modalHost(host);
    return AfxWinMain(modulePath);
}
