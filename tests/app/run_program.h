// Runs a program as a child process with exactly the given environment, and collects what
// it wrote on its standard error and how it ended.
#pragma once

#include <string>
#include <vector>

namespace qmtest {

struct ProgramRun {
    int exitCode = -1; // -1 when it did not exit normally
    std::string standardError;
};

ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& environment);

} // namespace qmtest
