// A whole process as a shell starts one: spawned, its standard input, output and error on
// /dev/null, waited for to its end. The measured program and its floor are started the
// same way, so that what the start costs is the same on both sides.
#pragma once

#include <string>
#include <vector>

namespace qmbench {

// Runs `argv` (the program's path first) with exactly `environment`; its exit code, or -1
// when it could not be started or did not exit normally.
int RunToEnd(const std::vector<std::string>& argv, const std::vector<std::string>& environment);

} // namespace qmbench
