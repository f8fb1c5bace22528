// CAboutDlg: the about box, opened from the main window's system menu. Its OK button and
// Esc close it; it has nothing of its own beyond its template.
#pragma once

#include "ui/dialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
};
