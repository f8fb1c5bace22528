// CPaintDC: the paint context of one paint pass of a dialog (BeginPaint to EndPaint). What
// it draws is the dialog's record of the pass, which the renderer reads
// (ui::DialogState::LastPaint).
#pragma once

#include "ui/owner_dialog.h"
#include "ui/win_types.h"

class CWnd;

class CPaintDC {
public:
    // A new pass of the dialog `window` belongs to (the dialog itself for a dialog).
    explicit CPaintDC(CWnd* window);
    ui::DeviceContext GetSafeHdc() const {
        return {m_owner != nullptr ? m_owner->Dialog() : nullptr};
    }
    BOOL DrawIcon(int x, int y, ui::Icon icon);

private:
    ui::OwnerDialog* m_owner;
};
