#include "dialogs/op/about_dlg.h"

#include "res/op/templates.h"

CAboutDlg::CAboutDlg() : CDialog(res::op::kAboutDialog) {}
