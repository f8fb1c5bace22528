// The start of each Linux program as the user calls it. The command line is answered here,
// without the toolkit: this program links no Qt. A window is its window program's, which
// this process becomes (the same arguments and environment), so that only a window loads
// the toolkit's libraries.
#pragma once

#include "editions/edition.h"

#include <string>

namespace cli {
struct CommandLineEdition;
}

namespace app {

// theSettings is handed `edition` first. Returns the exit code of the command line, or of a
// window program that could not be started.
int StartProgram(int argc, char** argv, const edition::Edition& edition,
                 const cli::CommandLineEdition& commandLine);

// The window program of the program at `modulePath`: of the same name, in the folder the
// build and the install rules put the window programs in, relative to the program's own.
std::string WindowProgramPath(const std::string& modulePath);

} // namespace app
