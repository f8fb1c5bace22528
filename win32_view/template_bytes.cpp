#include "win32_view/template_bytes.h"

#include <cstring>
#include <iterator>
#include <string>

namespace win32_view {
namespace {

// The predefined window classes, by the ordinals a dialog template names them with.
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kEditClass = 0x0081;
constexpr WORD kStaticClass = 0x0082;
constexpr WORD kComboBoxClass = 0x0085;
// A class or text given by ordinal starts with this word.
constexpr WORD kOrdinalMark = 0xFFFF;

struct StyleBit {
    unsigned ours;
    DWORD system;
};

// The dialog window's style flags and the system's.
constexpr StyleBit kWindowStyles[] = {
    {ui::kPopup, WS_POPUP},
    {ui::kCaption, WS_CAPTION},
    {ui::kSysMenu, WS_SYSMENU},
    {ui::kThickFrame, WS_THICKFRAME},
    {ui::kMinimizeBox, WS_MINIMIZEBOX},
    {ui::kModalFrame, DS_MODALFRAME},
    {ui::k3DLook, DS_3DLOOK},
    {ui::kSetForeground, DS_SETFOREGROUND},
};

// The control style flags every kind shares, and the system's.
constexpr StyleBit kCommonControlStyles[] = {
    {ui::kTabStop, WS_TABSTOP},
    {ui::kGroup, WS_GROUP},
    {ui::kBorder, WS_BORDER},
    {ui::kVScroll, WS_VSCROLL},
};

DWORD Translate(unsigned style, const StyleBit* first, const StyleBit* last) {
    DWORD result = 0;
    for (const StyleBit* bit = first; bit != last; ++bit) {
        if ((style & bit->ours) != 0) {
            result |= bit->system;
        }
    }
    return result;
}

DWORD KindStyle(const ui::ControlTemplate& control) {
    const bool centered = (control.style & ui::kCentered) != 0;
    switch (control.kind) {
    case ui::ControlKind::PushButton:
        return BS_PUSHBUTTON;
    case ui::ControlKind::DefPushButton:
        return BS_DEFPUSHBUTTON;
    case ui::ControlKind::CheckBox:
        return BS_CHECKBOX | (centered ? BS_CENTER : 0);
    case ui::ControlKind::RadioButton:
        return BS_RADIOBUTTON | (centered ? BS_CENTER : 0);
    case ui::ControlKind::GroupBox:
        return BS_GROUPBOX;
    case ui::ControlKind::Edit:
    case ui::ControlKind::ReadOnlyEdit: {
        DWORD style = centered ? ES_CENTER : ES_LEFT;
        if ((control.style & ui::kAutoHScroll) != 0) {
            style |= ES_AUTOHSCROLL;
        }
        if (control.kind == ui::ControlKind::ReadOnlyEdit) {
            style |= ES_READONLY;
        }
        return style;
    }
    case ui::ControlKind::Static:
        return centered ? SS_CENTER : SS_LEFT;
    case ui::ControlKind::Icon:
        return SS_ICON;
    case ui::ControlKind::DropDownList:
    case ui::ControlKind::SortedDropDownList:
        return CBS_DROPDOWNLIST;
    case ui::ControlKind::Trackbar:
        return TBS_HORZ | ((control.style & ui::kNoTicks) != 0 ? TBS_NOTICKS : TBS_AUTOTICKS);
    }
    return 0;
}

WORD ClassOrdinal(ui::ControlKind kind) {
    if (ui::IsButtonKind(kind) || kind == ui::ControlKind::GroupBox) {
        return kButtonClass;
    }
    if (ui::IsEditKind(kind)) {
        return kEditClass;
    }
    if (ui::IsListKind(kind)) {
        return kComboBoxClass;
    }
    if (kind == ui::ControlKind::Trackbar) {
        return 0;
    }
    return kStaticClass;
}

// Writes the template WORD by WORD.
class Writer {
public:
    void Word(WORD value) { m_words.push_back(value); }
    void Dword(DWORD value) {
        Word(static_cast<WORD>(value & 0xFFFF));
        Word(static_cast<WORD>(value >> 16));
    }
    void Short(int value) { Word(static_cast<WORD>(static_cast<short>(value))); }
    void AlignDword() {
        if (m_words.size() % 2 != 0) {
            Word(0);
        }
    }
    // A NUL-terminated UTF-16 string from the program's 8-bit text.
    void Text(const char* text) {
        if (text != nullptr && *text != '\0') {
            const int length = static_cast<int>(std::strlen(text));
            const int wide = MultiByteToWideChar(CP_ACP, 0, text, length, nullptr, 0);
            if (wide > 0) {
                const std::size_t at = m_words.size();
                m_words.resize(at + static_cast<std::size_t>(wide));
                MultiByteToWideChar(CP_ACP, 0, text, length,
                                    reinterpret_cast<wchar_t*>(m_words.data() + at), wide);
            }
        }
        Word(0);
    }
    void WideText(const wchar_t* text) {
        for (; *text != L'\0'; ++text) {
            Word(static_cast<WORD>(*text));
        }
        Word(0);
    }
    std::vector<WORD> Take() { return std::move(m_words); }

private:
    std::vector<WORD> m_words;
};

} // namespace

DWORD WindowStyleOf(const ui::DialogTemplate& dialogTemplate) {
    // Centred, as a dialog without a position of its own is placed.
    return DS_SETFONT | DS_CENTER |
           Translate(dialogTemplate.style, std::begin(kWindowStyles), std::end(kWindowStyles));
}

DWORD ExtendedStyleOf(const ui::DialogTemplate& dialogTemplate) {
    return (dialogTemplate.style & ui::kAppWindow) != 0 ? WS_EX_APPWINDOW : 0;
}

ControlClass ClassOf(const ui::ControlTemplate& control) {
    ControlClass result;
    result.ordinal = ClassOrdinal(control.kind);
    if (result.ordinal == 0) {
        result.name = TRACKBAR_CLASSW;
    }
    result.style =
        WS_CHILD | WS_VISIBLE | KindStyle(control) |
        Translate(control.style, std::begin(kCommonControlStyles), std::end(kCommonControlStyles));
    return result;
}

std::vector<WORD> TemplateBytes(const ui::DialogTemplate& dialogTemplate) {
    Writer out;
    out.Dword(WindowStyleOf(dialogTemplate));
    out.Dword(ExtendedStyleOf(dialogTemplate));
    out.Word(static_cast<WORD>(dialogTemplate.controls.size()));
    out.Short(0); // x, y: centred by the system
    out.Short(0);
    out.Short(dialogTemplate.cx);
    out.Short(dialogTemplate.cy);
    out.Word(0); // no menu
    out.Word(0); // the dialog class
    out.Text(dialogTemplate.caption);
    out.Word(static_cast<WORD>(dialogTemplate.pointSize));
    out.Text(dialogTemplate.fontName);

    for (const ui::ControlTemplate& control : dialogTemplate.controls) {
        out.AlignDword();
        const ControlClass cls = ClassOf(control);
        out.Dword(cls.style);
        out.Dword(0);
        out.Short(control.rect.x);
        out.Short(control.rect.y);
        out.Short(control.rect.cx);
        out.Short(control.rect.cy); // a drop-down list's open height
        out.Word(static_cast<WORD>(control.id));
        if (cls.ordinal != 0) {
            out.Word(kOrdinalMark);
            out.Word(cls.ordinal);
        } else {
            out.WideText(cls.name);
        }
        if (control.kind == ui::ControlKind::Icon) {
            out.Word(kOrdinalMark);
            out.Word(static_cast<WORD>(control.iconId));
        } else {
            out.Text(control.caption);
        }
        out.Word(0); // no creation data
    }
    return out.Take();
}

} // namespace win32_view
