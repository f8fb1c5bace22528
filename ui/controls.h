// The control classes: thin typed views of a control's state, attached to a control of a
// dialog by DDX_Control or handed out by GetDlgItem.
#pragma once

#include "ui/wnd.h"

#include <string>

class CButton : public CWnd {
public:
    int GetCheck() const;
    void SetCheck(int check);
};

class CStatic : public CWnd {};

class CEdit : public CWnd {
public:
    // Caps what the user can type; 0 lifts the cap. Text set by the program is not capped.
    void LimitText(int maxChars = 0);
    void SetSel(int start, int end);
    // Whether the user has changed the text since the program last set it: typing, paste,
    // cut and Delete set the flag, SetWindowText clears it.
    BOOL GetModify() const;
    void SetModify(BOOL modified = TRUE);

    // A character typed into the field. The default handling inserts it at the caret
    // (replacing the selection) when the typed-text limit allows, and applies backspace;
    // other control characters are ignored, as is everything in a read-only field.
    virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    // The field loses the focus to `newFocus` (null when no control of the dialog gets it).
    virtual void OnKillFocus(CWnd* newFocus);
    virtual void OnSetFocus(CWnd* oldFocus);

protected:
    // The edit control's own handling of a typed character.
    void DefaultOnChar(UINT nChar);
    // The edit control's own handling of the focus loss: it tells its dialog (EN_KILLFOCUS).
    void DefaultOnKillFocus();
};

class CSliderCtrl : public CWnd {
public:
    void SetRange(int minimum, int maximum, BOOL redraw = FALSE);
    int GetRangeMin() const;
    int GetRangeMax() const;
    // The position is kept within the range.
    void SetPos(int position);
    int GetPos() const;
    int SetLineSize(int size);
    int GetLineSize() const;
    int SetPageSize(int size);
    int GetPageSize() const;
};

class CComboBox : public CWnd {
public:
    // Adds an item; a sorted list puts it in its place. Returns its index.
    int AddString(const char* item);
    int GetCount() const;
    // -1 clears the selection; an index beyond the items clears it and returns CB_ERR.
    int SetCurSel(int index);
    int GetCurSel() const;
    // The first item after `startAfter` (-1: from the top) that begins with `prefix`,
    // without regard to case; CB_ERR when none.
    int FindString(int startAfter, const char* prefix) const;
    // Selects what FindString finds; the selection stays when nothing is found.
    int SelectString(int startAfter, const char* prefix);
};
