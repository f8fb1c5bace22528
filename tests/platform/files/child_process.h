// Runs part of a test in a child process: as another user, or with an alarm that ends a
// call that would block for ever, so that such a fault fails the test instead of hanging it.
#pragma once

#include <functional>
#include <sys/types.h>

namespace qmtest {

// The user a test acts as when it needs one that is not root.
inline constexpr uid_t kOtherUser = 65534;
inline constexpr gid_t kOtherGroup = 65534;

struct ChildEnd {
    bool exited = false; // false: killed by a signal (the alarm, say)
    int code = -1;
};

// Runs `body` in a forked child, as `user`/`group` (with no supplementary groups) when
// given, and returns how the child ended: its exit code is what `body` returned (0 to 255).
// The child is killed after `seconds`.
ChildEnd RunInChild(const std::function<int()>& body, unsigned seconds = 60, uid_t user = 0,
                    gid_t group = 0);

} // namespace qmtest
