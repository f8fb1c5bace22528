// Dialog data exchange: one pass over a dialog's bindings, either showing its values in
// the controls or reading the controls back into the values. A pass sees its dialog
// through ui::ExchangeDialog alone.
#pragma once

#include "ui/win_types.h"

#include <string>

class CWnd;

namespace ui {

// What a pass needs of its dialog: the control objects by id, a control object attached to
// its control, and the focus, which a field that cannot be read takes. CDialog implements
// it, Attach privately: a dialog attaches a control object with DDX_Control.
class ExchangeDialog {
public:
    virtual CWnd* GetDlgItem(int id) const = 0;
    virtual void Attach(int id, CWnd& control) = 0;
    virtual void GotoDlgCtrl(int id) = 0;

protected:
    ExchangeDialog() = default;
    ExchangeDialog(const ExchangeDialog&) = default;
    ExchangeDialog& operator=(const ExchangeDialog&) = default;
    ~ExchangeDialog() = default;
};

} // namespace ui

class CDataExchange {
public:
    CDataExchange(ui::ExchangeDialog* dialog, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    // A binding could not read its control: the pass stops, and UpdateData reports it.
    void Fail() { m_failed = true; }
    bool Failed() const { return m_failed; }

    BOOL m_bSaveAndValidate; // TRUE: controls to values ("read"); FALSE: values to controls
    ui::ExchangeDialog* m_pDlgWnd;

private:
    bool m_failed = false;
};

// Attaches a control object to the control with this id, on the first pass only.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
// A check value: shown as the check state (a value outside 0 to 2 shows as 0); read as the
// check state, 0 or 1.
void DDX_Check(CDataExchange* pDX, int id, int& value);
// A float: shown with 6 significant digits; read as a number rounded to single precision.
// Text that is not a number fails the pass with "Please enter a number.".
void DDX_Text(CDataExchange* pDX, int id, float& value);
// The text DDX_Text shows for a float: 6 significant digits ("1.25", "1", "0.5").
std::string FloatFieldText(float value);
// A drop-down list by text: shows by selecting the first item that begins with the text,
// without regard to case; reads the list's current text.
void DDX_CBString(CDataExchange* pDX, int id, std::string& value);
// A drop-down list by index: -1 or an index beyond the items selects nothing; reads the
// selected index, -1 when none.
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);
