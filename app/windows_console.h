// Where a Windows program started with arguments prints: the standard output and error it
// was given (a file or a pipe its caller redirected them to), or else the console of the
// program that started it (a command prompt, PowerShell). The programs are GUI programs, so
// that the window opens without a console; this is how their command line still answers
// where it was typed.
#pragma once

#include <string>

namespace app {

// Writes `out` and `err` to the standard output and error; false when the output could not
// be written whole (the exit code then says the run failed).
bool PrintToCaller(const std::string& out, const std::string& err);

} // namespace app
