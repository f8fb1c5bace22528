// Records the ids of a dialog's controls whose state changes, in order: what a test of the
// bindings needs to see the order in which they visit their controls.
#pragma once

#include "ui/dialog.h"
#include "ui/dialog_observer.h"

#include <cstddef>
#include <vector>

namespace qmtest {

class ChangeLog : public ui::DialogObserver {
public:
    explicit ChangeLog(const CDialog& dialog) : m_dialog(dialog) {}
    void ControlChanged(int index) override {
        ids.push_back(m_dialog.Controls()[static_cast<std::size_t>(index)].id());
    }
    void FocusChanged(int) override {}
    void WindowChanged() override {}
    void DialogEnded(int) override {}
    std::vector<int> ids;

private:
    const ui::DialogState& m_dialog;
};

} // namespace qmtest
