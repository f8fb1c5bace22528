#include "tests/win32_view/timer_script.h"

#include <gtest/gtest.h>

namespace qmtest {
namespace {

TimerScript* g_running = nullptr;
// Idle ticks after the last step before the script gives up on its dialogs.
constexpr int kIdleTicksAllowed = 200;

} // namespace

TimerScript::TimerScript(std::vector<Step> steps) : m_steps(std::move(steps)) {
    g_running = this;
    m_timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &Tick);
}

TimerScript::~TimerScript() {
    KillTimer(nullptr, m_timer);
    g_running = nullptr;
}

void CALLBACK TimerScript::Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (g_running != nullptr) {
        g_running->RunNext();
    }
}

void TimerScript::RunNext() {
    if (m_next < m_steps.size()) {
        // The step may run a nested loop that ticks again: it counts as run first.
        const Step& step = m_steps[m_next++];
        step();
        return;
    }
    if (++m_idleTicks > kIdleTicksAllowed) {
        m_idleTicks = 0;
        if (const HWND window = ActiveDialog(); window != nullptr) {
            ADD_FAILURE() << "the script ended with a dialog still open";
            DestroyWindow(window);
        }
    }
}

namespace {
BOOL CALLBACK FindEnabled(HWND hwnd, LPARAM found) {
    if (IsWindowVisible(hwnd) != FALSE && IsWindowEnabled(hwnd) != FALSE) {
        *reinterpret_cast<HWND*>(found) = hwnd;
        return FALSE;
    }
    return TRUE;
}
} // namespace

HWND ActiveDialog() {
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &FindEnabled, reinterpret_cast<LPARAM>(&found));
    return found;
}

} // namespace qmtest
