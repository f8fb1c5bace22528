// The file the running program was started from.
#pragma once

#include <string>

namespace app {

// The path of the running executable as the system knows it; `argv0` when the system
// cannot say.
std::string ModulePath(const char* argv0);

#ifndef _WIN32
// The running file's path as the system names it, less the " (deleted)" the system adds
// once a package upgrade has replaced the file.
std::string WithoutDeletedMark(std::string path);
#endif

} // namespace app
