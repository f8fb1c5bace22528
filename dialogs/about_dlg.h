// CAboutDlg: the about box, opened from the main window's system menu. Its OK button and
// Esc close it; it has nothing of its own beyond its template, which is its program's.
#pragma once

#include "ui/dialog.h"

class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(const ui::DialogTemplate& aboutBox);
};
