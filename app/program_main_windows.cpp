// The start of each program on Windows: its command line, answered on the console it was
// started from; without arguments the Win32 view, given the program's own resources.
#include "app/module_path.h"
#include "app/program_main.h"
#include "app/windows_console.h"
#include "cli/run_command_line.h"
#include "settings/mission_settings.h"
#include "ui/modal_host.h"
#include "ui/program_title.h"
#include "ui/win_app.h"
#include "win32_view/win32_modal_host.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// There is no display to probe and no desktop entry: Windows always has a desktop, and the
// program's name there is its executable's.
int ProgramMain(int argc, char** argv, const Program& program) {
    theSettings.UseEdition(program.edition);
    const std::string modulePath = app::ModulePath(argv[0]);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    cli::Printed printed;
    if (program.commandLine != nullptr) {
        if (const std::optional<int> exitCode = cli::RunCommandLine(
                ui::TitleFromModulePath(modulePath), *program.commandLine, arguments, printed)) {
            return PrintToCaller(printed.out, printed.err) ? *exitCode : 1;
        }
    }
    ui::SetResources(program.resources);
    // The view sets up the common controls (the slider's window class) as it starts.
    win32_view::Win32ModalHost host;
    const ui::ScopedModalHost modalHost(host);
    return AfxWinMain(modulePath);
}

} // namespace app
