#include "app/program_start.h"

#include "app/module_path.h"
#include "cli/run_command_line.h"
#include "settings/mission_settings.h"
#include "ui/program_title.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace app {

std::string WindowProgramPath(const std::string& modulePath) {
    const std::filesystem::path program(modulePath);
    return (program.parent_path() / QM_WINDOW_PROGRAM_FROM_BIN / program.filename())
        .lexically_normal()
        .string();
}

int StartProgram(int argc, char** argv, const edition::Edition& edition,
                 const cli::CommandLineEdition& commandLine) {
    theSettings.UseEdition(edition);
    const std::string modulePath = ModulePath(argv[0]);
    const std::string title = ui::TitleFromModulePath(modulePath);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    cli::Printed printed;
    if (const std::optional<int> exitCode =
            cli::RunCommandLine(title, commandLine, arguments, printed)) {
        std::fputs(printed.out.c_str(), stdout);
        std::fputs(printed.err.c_str(), stderr);
        return std::fflush(stdout) == 0 ? *exitCode : 1;
    }
    // The window program is given the same arguments; a --prefix is in its environment
    // already, and it answers no command line of its own.
    const std::string window = WindowProgramPath(modulePath);
    ::execv(window.c_str(), argv);
    std::fprintf(stderr, "%s: cannot start its window (%s: %s)\n", title.c_str(), window.c_str(),
                 std::strerror(errno));
    return 1;
}

} // namespace app
