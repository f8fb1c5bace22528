#include "dialogs/number_edit.h"

#include "editing/number_text.h"

#include <string>

void CNumberEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    const bool digit = nChar >= '0' && nChar <= '9';
    if (digit || nChar == 8 || nChar == 9) {
        CEdit::OnChar(nChar, nRepCnt, nFlags);
    }
}

void CNumberEdit::OnKillFocus(CWnd* newFocus) {
    CEdit::OnKillFocus(newFocus);

    char buffer[16];
    GetWindowText(buffer, sizeof buffer);
    const int value = editing::CapOdds(editing::LeadingInteger(buffer));
    // A zero keeps the text it was typed as ("", "0", "00" and "000" stay as they are).
    SetWindowText(value != 0 ? std::to_string(value) : std::string(buffer));
}
