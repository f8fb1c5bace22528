// The main dialog as the program's top-level window: the About item of its system menu
// and its icon while minimised.
#include "dialogs/op/about_dlg.h"
#include "dialogs/op/main_dlg.h"
#include "res/op/resource.h"
#include "res/op/string_table.h"

#include <string>

void CMainDlg::AddAboutItem() {
    CMenu* menu = GetSystemMenu(FALSE);
    if (menu == nullptr) {
        return;
    }
    const std::string about = res::op::LoadString(IDS_ABOUTBOX);
    if (about.empty()) {
        return;
    }
    menu->AppendMenu(MF_SEPARATOR);
    menu->AppendMenu(MF_STRING, IDM_ABOUTBOX, about.c_str());
}

void CMainDlg::OnSysCommand(UINT id, LPARAM param) {
    // The low four bits of a system command are the system's own.
    if ((id & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal();
    } else {
        CDialog::OnSysCommand(id, param);
    }
}

CPoint CMainDlg::MinimizedIconPosition(const CRect& client, int iconWidth, int iconHeight) {
    return CPoint{(client.Width() - iconWidth + 1) / 2, (client.Height() - iconHeight + 1) / 2};
}

void CMainDlg::OnPaint() {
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
