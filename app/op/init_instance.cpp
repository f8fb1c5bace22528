// QuellmarkOP's application object runs the OP main dialog.
#include "app/settings_app.h"
#include "dialogs/op/main_dlg.h"

BOOL CSettingsApp::InitInstance() {
    return RunMainDialog<dialogs::op::CMainDlg>();
}
