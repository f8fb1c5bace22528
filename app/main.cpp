// QuellmarkOP: starts the application object on the Qt view.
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
    if (!view::CanOpenWindows()) {
        const std::string title = ui::TitleFromModulePath(modulePath);
        std::fprintf(
            stderr,
            "%s: no display to open its window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n",
            title.c_str());
        return 1;
    }
    ui::SetResources(res::op::kResources);
    view::Application application(modulePath, res::op::kDesktopId);
    view::QtModalHost host;
    const ui::ScopedModalHost modalHost(host);
    return AfxWinMain(modulePath);
}
