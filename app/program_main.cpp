// The start of each program on the Qt view, given the program's own resources.
#include "app/program_main.h"

#include "app/display_probe.h"
#include "app/module_path.h"
#include "cli/run_command_line.h"
#include "settings/mission_settings.h"
#include "ui/modal_host.h"
#include "ui/program_title.h"
#include "ui/win_app.h"
#include "view/application.h"
#include "view/qt_modal_host.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

int ProgramMain(int argc, char** argv, const Program& program) {
    theSettings.UseEdition(program.edition);
    const std::string modulePath = app::ModulePath(argv[0]);
    // The command line needs no display: it is answered before the display is asked for.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    cli::Printed printed;
    if (const std::optional<int> exitCode =
            program.commandLine == nullptr
                ? std::nullopt
                : cli::RunCommandLine(ui::TitleFromModulePath(modulePath), *program.commandLine,
                                      arguments, printed)) {
        std::fputs(printed.out.c_str(), stdout);
        std::fputs(printed.err.c_str(), stderr);
        return std::fflush(stdout) == 0 ? *exitCode : 1;
    }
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
