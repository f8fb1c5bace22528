// The main dialog as the program's top-level window: the About item of its system menu
// and its icon while minimised.
#include "dialogs/about_dlg.h"
#include "dialogs/main_dlg_base.h"
#include "res/main_dialog_ids.h"
#include "ui/paint_dc.h"

#include <string>

void CMainDlgBase::AddAboutItem() {
    CMenu* menu = GetSystemMenu(FALSE);
    if (menu == nullptr) {
        return;
    }
    const std::string about = m_strings(IDS_ABOUTBOX);
    if (about.empty()) {
        return;
    }
    menu->AppendMenu(MF_SEPARATOR);
    menu->AppendMenu(MF_STRING, IDM_ABOUTBOX, about.c_str());
}

void CMainDlgBase::OnSysCommand(UINT id, LPARAM param) {
    // The low four bits of a system command are the system's own.
    if ((id & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about(m_aboutBox);
        about.DoModal();
    } else {
        CDialog::OnSysCommand(id, param);
    }
}

CPoint CMainDlgBase::MinimizedIconPosition(const CRect& client, int iconWidth, int iconHeight) {
    return CPoint{(client.Width() - iconWidth + 1) / 2, (client.Height() - iconHeight + 1) / 2};
}

void CMainDlgBase::OnPaint() {
    if (IsIconic() == FALSE) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc().window), 0);
    CRect client;
    GetClientRect(&client);
    const CPoint at =
        MinimizedIconPosition(client, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
    dc.DrawIcon(at.x, at.y, m_hIcon);
}
