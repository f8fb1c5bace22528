// The small test dialog of the framework's tests, with what the view needs beyond it: a
// digits-only field on its edit, an item of its own in the system menu, a button that
// opens a message box or a nested dialog, and a record of its system commands.
#pragma once

#include "dialogs/number_edit.h"
#include "ui/test_dialog.h"

#include <vector>

namespace qmtest {

inline constexpr UINT kTestAboutCommand = 0x0010;

class ViewTestDialog : public TestDialog {
public:
    enum class ButtonOpens { MessageBox, NestedDialog };

    CNumberEdit odds; // on kEdit
    ButtonOpens buttonOpens = ButtonOpens::MessageBox;
    int boxAnswer = 0;
    INT_PTR nestedResult = 0;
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
