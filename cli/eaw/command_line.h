// QuellmarkEAW's command line: its edition's settings and rules, for the command line both
// programs share.
#pragma once

#include "cli/command_line_edition.h"

namespace cli {

const CommandLineEdition& EawCommandLine();

} // namespace cli
