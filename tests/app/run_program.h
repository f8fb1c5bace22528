// Runs a program as a child process with exactly the given environment, and collects what
// it wrote on its standard output and error and how it ended.
#pragma once

#include <string>
#include <vector>

namespace qmtest {

struct ProgramRun {
    int exitCode = -1; // -1 when it did not exit normally
    std::string standardError;
    std::string standardOutput;
};

ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& environment);
// The same with these arguments after the program's name.
ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment);

} // namespace qmtest
