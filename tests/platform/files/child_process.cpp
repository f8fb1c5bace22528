/*
 * Forks, runs a callable in the child and turns its wait status into a ChildEnd, whose defaults
 * stay when the fork fails or a signal ends the child.
 */
#include "child_process.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qmtest {

ChildEnd RunInChild(const std::function<int()>& body, unsigned seconds, uid_t user, gid_t group) {
    pid_t child = ::fork();
    if (child == 0) {
        ::alarm(seconds);
        // Groups change before the user, because after setuid the child has no right to change
        // them.
        if (user != 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0)) {
            _exit(255);
        }
        _exit(body() & 0xFF);
    }
    ChildEnd end;
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        end.exited = true;
        end.code = WEXITSTATUS(status);
    }
    return end;
}

} // namespace qmtest
