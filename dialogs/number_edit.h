// CNumberEdit: the odds field. Only digits can be typed into it, and when the user leaves
// it the number is capped at 100 and written back in plain decimal.
#pragma once

#include "ui/controls.h"

class CNumberEdit : public CEdit {
public:
    // Digits, backspace and tab reach the field; every other character is dropped silently.
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    // The field's own focus-loss handling, then the cap and the rewrite.
    void OnKillFocus(CWnd* newFocus) override;
};
