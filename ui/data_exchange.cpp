#include "ui/data_exchange.h"

#include "ui/controls.h"
#include "ui/wnd.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace {

// Reads a whole field as a decimal number, white space around it allowed. The text of the
// field is the user's; the program's locale never changes how it reads.
std::optional<double> ParseDecimal(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t");
    std::size_t end = text.find_last_not_of(" \t");
    if (begin == std::string::npos) {
        return std::nullopt;
    }
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    bool negative = false;
    if (*first == '+' || *first == '-') {
        negative = *first == '-';
        ++first;
    }
    if (first == last || *first == '+' || *first == '-') {
        return std::nullopt;
    }
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec != std::errc() || ptr != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

template <class Control> Control* ControlOf(CDataExchange* pDX, int id) {
    return dynamic_cast<Control*>(pDX->m_pDlgWnd->GetDlgItem(id));
}

} // namespace

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    if (pDX->Failed()) {
        return;
    }
    pDX->m_pDlgWnd->Attach(id, control);
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    auto* button = ControlOf<CButton>(pDX, id);
    if (pDX->Failed() || button == nullptr) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        value = button->GetCheck() == BST_CHECKED ? 1 : 0;
    } else {
        button->SetCheck(value < 0 || value > 2 ? 0 : value);
    }
}

void DDX_Text(CDataExchange* pDX, int id, float& value) {
    CWnd* field = pDX->m_pDlgWnd->GetDlgItem(id);
    if (pDX->Failed() || field == nullptr) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        std::string text;
        field->GetWindowText(text);
        const std::optional<double> number = ParseDecimal(text);
        if (!number) {
            // The box is owned by the field's dialog, as by the dialog itself.
            field->MessageBox("Please enter a number.", nullptr, MB_OK | MB_ICONEXCLAMATION);
            pDX->m_pDlgWnd->GotoDlgCtrl(id);
            pDX->Fail();
            return;
        }
        value = static_cast<float>(*number);
    } else {
        field->SetWindowText(FloatFieldText(value));
    }
}

std::string FloatFieldText(float value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                         std::chars_format::general, 6);
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

void DDX_CBString(CDataExchange* pDX, int id, std::string& value) {
    auto* list = ControlOf<CComboBox>(pDX, id);
    if (pDX->Failed() || list == nullptr) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        list->GetWindowText(value);
    } else {
        list->SelectString(-1, value.c_str());
    }
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index) {
    auto* list = ControlOf<CComboBox>(pDX, id);
    if (pDX->Failed() || list == nullptr) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        index = list->GetCurSel();
    } else {
        list->SetCurSel(index);
    }
}
