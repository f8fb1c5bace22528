/*
 * Starts a child with posix_spawn, waits for it to end, and only then reads back what it wrote.
 * Output goes to files in a temporary directory, so a child that writes a lot cannot block on a
 * full pipe while the parent waits.
 */
#include "run_program.h"

#include "tests/support/temp_dir.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qmtest {

ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& environment) {
    return RunProgram(path, {}, environment);
}

ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment) {
    ProgramRun run;
    TempDir dir;
    const std::string errors = (dir.path() / "stderr").string();
    const std::string output = (dir.path() / "stdout").string();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);

    // The arrays only borrow the strings' memory, so the strings must stay unchanged until
    // posix_spawn returns. Each array ends with a null pointer, and argv[0] is the path itself.
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : environment) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        // A child ended by a signal, or one that could not be started, leaves exitCode at -1.
        if (waitpid(child, &status, 0) == child && WIFEXITED(status)) {
            run.exitCode = WEXITSTATUS(status);
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    run.standardError = ReadBytes(errors);
    run.standardOutput = ReadBytes(output);
    return run;
}

} // namespace qmtest
