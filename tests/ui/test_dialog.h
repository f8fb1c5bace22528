// A small dialog with one control of each kind, which records what reaches its handlers.
#pragma once

#include "ui/dialog.h"

#include <string>
#include <utility>
#include <vector>

namespace qmtest {

enum TestIds : int {
    kCheck = 10,
    kEdit = 11,
    kReadOnly = 12,
    kList = 13,
    kSortedList = 14,
    kSlider = 15,
    kRadioA = 20,
    kRadioB = 21,
    kRadioC = 22,
    kRadioD = 23,
    kButton = 30,
};

const ui::DialogTemplate& TestTemplate();

class TestDialog : public CDialog {
public:
    TestDialog() : CDialog(TestTemplate()) {}

    // Values bound by the data exchange.
    int check = 0;
    float number = 0.0f;
    std::string listText;
    int listIndex = -1;

    std::vector<std::pair<int, int>> commands;  // (id, code) in order
    std::vector<std::pair<UINT, UINT>> scrolls; // (code, position) in order
    std::vector<int> notifications;
    // What the focused control was when each command arrived.
    std::vector<int> focusAtCommand;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Check(pDX, kCheck, check);
        DDX_Text(pDX, kReadOnly, number);
        DDX_CBString(pDX, kSortedList, listText);
        DDX_CBIndex(pDX, kList, listIndex);
    }
    BOOL OnCommand(int id, int code) override {
        commands.emplace_back(id, code);
        focusAtCommand.push_back(FocusId());
        return CDialog::OnCommand(id, code);
    }
    void OnHScroll(UINT code, UINT position, CWnd*) override {
        scrolls.emplace_back(code, position);
    }
    LRESULT OnNotify(int, int code) override {
        notifications.push_back(code);
        return 0;
    }
};

} // namespace qmtest
