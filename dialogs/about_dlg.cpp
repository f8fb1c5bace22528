#include "dialogs/about_dlg.h"

CAboutDlg::CAboutDlg(const ui::DialogTemplate& aboutBox) : CDialog(aboutBox) {}
