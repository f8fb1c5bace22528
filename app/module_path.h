// The file the running program was started from.
#pragma once

#include <string>

namespace app {

// The path of the running executable as the system knows it; `argv0` when the system
// cannot say.
std::string ModulePath(const char* argv0);

} // namespace app
