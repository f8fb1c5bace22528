// The small test dialog of the framework's tests, with what a view needs beyond it: a
// digits-only field on its edit (handlers of its own, for the view to carry keys and focus
// to), an item of its own in the system menu, a button that
// opens a message box or a nested dialog, and a record of its system commands.
#pragma once

#include "tests/ui/test_dialog.h"
#include "ui/controls.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace qmtest {

inline constexpr UINT kTestAboutCommand = 0x0010;

// Takes only digits (and backspace and tab) as typed, and caps its number at 100 when it is
// left, as the programs' odds fields do.
class DigitsField : public CEdit {
public:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override {
        if ((nChar >= '0' && nChar <= '9') || nChar == 8 || nChar == 9) {
            CEdit::OnChar(nChar, nRepCnt, nFlags);
        }
    }
    void OnKillFocus(CWnd* newFocus) override {
        CEdit::OnKillFocus(newFocus);
        char buffer[16];
        GetWindowText(buffer, sizeof buffer);
        if (std::atoi(buffer) > 100) {
            SetWindowText("100");
        }
    }
};

class ViewTestDialog : public TestDialog {
public:
    enum class ButtonOpens { MessageBox, NestedDialog, FolderDialog };

    DigitsField odds; // on kEdit
    ButtonOpens buttonOpens = ButtonOpens::MessageBox;
    int boxAnswer = 0;
    INT_PTR nestedResult = 0;
    std::string chosenFolder = "(not asked)";
    std::string folderToStartIn;
    std::vector<UINT> systemCommands;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        CMenu* menu = GetSystemMenu(FALSE);
        menu->AppendMenu(MF_SEPARATOR);
        menu->AppendMenu(MF_STRING, kTestAboutCommand, "&About Test...");
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, kEdit, odds);
        TestDialog::DoDataExchange(pDX);
    }
    BOOL OnCommand(int id, int code) override {
        if (id == kButton && code == BN_CLICKED) {
            TestDialog::OnCommand(id, code);
            if (buttonOpens == ButtonOpens::MessageBox) {
                boxAnswer = MessageBox("Something to say.");
            } else if (buttonOpens == ButtonOpens::FolderDialog) {
                chosenFolder = ChooseFolder("Choose a test folder", folderToStartIn);
            } else {
                TestDialog nested;
                nestedResult = nested.DoModal();
            }
            return TRUE;
        }
        return TestDialog::OnCommand(id, code);
    }
    void OnSysCommand(UINT id, LPARAM param) override {
        systemCommands.push_back(id);
        CDialog::OnSysCommand(id, param);
    }
};

} // namespace qmtest
