// A script of user actions run from inside the modal loops of the Win32 view: each step
// runs on a tick of a thread timer, which whatever loop is running (the dialog's, a nested
// one's, a message box's) delivers. A script that does not end its dialogs is cut short:
// after its steps and a bounded number of idle ticks, the innermost window is destroyed,
// which ends the loop, and the test fails.
#pragma once

#include "platform/win32.h"

#include <functional>
#include <vector>

namespace qmtest {

class TimerScript {
public:
    using Step = std::function<void()>;
    explicit TimerScript(std::vector<Step> steps);
    ~TimerScript();
    TimerScript(const TimerScript&) = delete;
    TimerScript& operator=(const TimerScript&) = delete;

    // Every step ran.
    bool Finished() const { return m_next >= m_steps.size(); }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    void RunNext();

    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    int m_idleTicks = 0;
    UINT_PTR m_timer = 0;
};

// The innermost enabled top-level window of this thread that is visible; null when none.
HWND ActiveDialog();

} // namespace qmtest
