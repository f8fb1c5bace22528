/*
 * Starts a program with posix_spawn, waits for it and folds the way it ended into one number. The
 * argument and environment lists become pointer arrays that borrow the caller's strings, and one
 * set of stream redirections, built on the first call, serves the later ones too.
 */
#include "run_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

namespace qmbench {
namespace {

// The strings as the null-ended array of pointers the system takes.
std::vector<char*> Pointers(const std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (const std::string& text : strings) {
        // The pointers lead into `strings` itself, so it must outlive the result and stay
        // unchanged until the spawn has returned.
        pointers.push_back(const_cast<char*>(text.c_str()));
    }
    pointers.push_back(nullptr);
    return pointers;
}

// posix_spawn's list of file actions, destroyed with it.
class QuietStreams {
public:
    QuietStreams() {
        posix_spawn_file_actions_init(&m_actions);
        posix_spawn_file_actions_addopen(&m_actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&m_actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&m_actions, 2, "/dev/null", O_WRONLY, 0);
    }
    ~QuietStreams() { posix_spawn_file_actions_destroy(&m_actions); }
    QuietStreams(const QuietStreams&) = delete;
    QuietStreams& operator=(const QuietStreams&) = delete;

    const posix_spawn_file_actions_t* get() const { return &m_actions; }

private:
    posix_spawn_file_actions_t m_actions;
};

} // namespace

int RunToEnd(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
    static const QuietStreams streams;
    std::vector<char*> arguments = Pointers(argv);
    std::vector<char*> variables = Pointers(environment);
    pid_t child = 0;
    // The empty check comes first because argv[0] does not exist without it. The path is taken as
    // it stands, with no search of PATH.
    if (argv.empty() || posix_spawn(&child, argv[0].c_str(), streams.get(), nullptr,
                                    arguments.data(), variables.data()) != 0) {
        return -1;
    }
    int status = 0;
    // A child ended by a signal has no exit code and gives -1, which no real code (0 to 255) can
    // equal.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

} // namespace qmbench
