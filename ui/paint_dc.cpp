#include "ui/paint_dc.h"

#include "ui/dialog_state.h"
#include "ui/wnd.h"

CPaintDC::CPaintDC(CWnd* window) : m_owner(window != nullptr ? window->m_owner : nullptr) {
    if (m_owner != nullptr) {
        m_owner->PaintPass() = ui::PaintRecord{};
    }
}

BOOL CPaintDC::DrawIcon(int x, int y, ui::Icon icon) {
    if (m_owner == nullptr) {
        return FALSE;
    }
    ui::PaintRecord& paint = m_owner->PaintPass();
    paint.iconDrawn = true;
    paint.icon = icon;
    paint.x = x;
    paint.y = y;
    return TRUE;
}
