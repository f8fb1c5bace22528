// QuellmarkEAW's application object runs the EAW main dialog.
#include "app/settings_app.h"
#include "dialogs/eaw/main_dlg.h"

BOOL CSettingsApp::InitInstance() {
    return RunMainDialog<dialogs::eaw::CMainDlg>();
}
