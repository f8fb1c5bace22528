// The in-memory dialog template: its bytes read back as the system reads them, and the
// window the system makes of it.
#include "win32_view/template_bytes.h"
#include "win32_view/template_face.h"

#include "ui/win_types.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ui::ControlKind;
using enum ui::ControlStyle;

const char* const kItems[] = {"Zulu", "Alpha"};

const ui::ControlTemplate kControls[] = {
    {1, ControlKind::DefPushButton, "OK", kTabStop | kGroup, {150, 5, 50, 14}},
    {2, ControlKind::PushButton, "Cancel", kTabStop, {150, 22, 50, 14}},
    {10, ControlKind::CheckBox, "Check", kTabStop, {5, 5, 60, 10}},
    {11, ControlKind::RadioButton, "Radio", kGroup, {5, 17, 60, 10}},
    {12, ControlKind::Edit, "", kTabStop | kBorder | kAutoHScroll, {5, 30, 40, 12}},
    {13, ControlKind::ReadOnlyEdit, "", kBorder | kCentered, {50, 30, 40, 12}},
    {IDC_STATIC, ControlKind::Static, "Label:", 0, {5, 45, 40, 8}},
    {IDC_STATIC, ControlKind::GroupBox, "Group", 0, {100, 40, 80, 40}},
    {14, ControlKind::DropDownList, "", kTabStop | kVScroll, {5, 56, 60, 50}, kItems},
    {15, ControlKind::SortedDropDownList, "", kTabStop, {70, 56, 60, 40}, kItems},
    {16, ControlKind::Trackbar, "", kTabStop | kNoTicks, {5, 72, 90, 15}},
    {IDC_STATIC, ControlKind::Icon, "", 0, {180, 60, 20, 20}, {}, 128},
};

const ui::DialogTemplate kTemplate{
    700,
    "Bytes  Test",
    210,
    95,
    "MS Sans Serif",
    8,
    ui::kPopup | ui::kCaption | ui::kSysMenu | ui::kModalFrame | ui::kAppWindow,
    kControls,
};

// The template read back WORD by WORD, as the system reads it.
class Reader {
public:
    explicit Reader(const std::vector<WORD>& words) : m_words(words) {}
    WORD Word() { return m_at < m_words.size() ? m_words[m_at++] : 0xDEAD; }
    DWORD Dword() {
        const DWORD low = Word();
        return low | (static_cast<DWORD>(Word()) << 16);
    }
    short Short() { return static_cast<short>(Word()); }
    std::string Text() {
        std::string text;
        for (WORD w = Word(); w != 0 && w != 0xDEAD; w = Word()) {
            text += static_cast<char>(w);
        }
        return text;
    }
    // A class or a title: an ordinal ("#128") or a text.
    std::string NameOrOrdinal() {
        if (m_at < m_words.size() && m_words[m_at] == 0xFFFF) {
            ++m_at;
            return "#" + std::to_string(Word());
        }
        return Text();
    }
    std::size_t Offset() const { return m_at * sizeof(WORD); }

private:
    const std::vector<WORD>& m_words;
    std::size_t m_at = 0;
};

// What the system must make of each control of kTemplate.
struct Expected {
    const char* classInTemplate;
    const char* className;
    DWORD typeMask;
    DWORD type;
    bool tabStop;
    const char* text;
};

const Expected kExpected[] = {
    {"#128", "Button", BS_TYPEMASK, BS_DEFPUSHBUTTON, true, "OK"},
    {"#128", "Button", BS_TYPEMASK, BS_PUSHBUTTON, true, "Cancel"},
    // Not automatic: the dialog checks its buttons, not the control.
    {"#128", "Button", BS_TYPEMASK, BS_CHECKBOX, true, "Check"},
    {"#128", "Button", BS_TYPEMASK, BS_RADIOBUTTON, false, "Radio"},
    {"#129", "Edit", ES_READONLY | ES_AUTOHSCROLL, ES_AUTOHSCROLL, true, ""},
    {"#129", "Edit", ES_READONLY | ES_CENTER, ES_READONLY | ES_CENTER, false, ""},
    {"#130", "Static", SS_TYPEMASK, SS_LEFT, false, "Label:"},
    {"#128", "Button", BS_TYPEMASK, BS_GROUPBOX, false, "Group"},
    // Never sorted: the dialog's items are in their order already.
    {"#133", "ComboBox", CBS_DROPDOWNLIST | CBS_SORT, CBS_DROPDOWNLIST, true, ""},
    {"#133", "ComboBox", CBS_DROPDOWNLIST | CBS_SORT, CBS_DROPDOWNLIST, true, ""},
    {"msctls_trackbar32", "msctls_trackbar32", TBS_NOTICKS | TBS_VERT, TBS_NOTICKS, true, ""},
    {"#130", "Static", SS_TYPEMASK, SS_ICON, false, nullptr},
};

TEST(TemplateBytes, ReadBackHoldsTheDocumentedLayout) {
    const std::vector<WORD> words = win32_view::TemplateBytes(kTemplate);
    Reader in(words);
    const DWORD style = in.Dword();
    EXPECT_EQ(style & (DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME),
              static_cast<DWORD>(DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME));
    EXPECT_EQ(style & (WS_VISIBLE | WS_THICKFRAME | WS_MINIMIZEBOX), 0u);
    EXPECT_EQ(in.Dword(), static_cast<DWORD>(WS_EX_APPWINDOW));
    EXPECT_EQ(in.Word(), std::size(kControls));
    in.Short();
    in.Short();
    EXPECT_EQ(in.Short(), 210);
    EXPECT_EQ(in.Short(), 95);
    EXPECT_EQ(in.Word(), 0); // menu
    EXPECT_EQ(in.Word(), 0); // class
    EXPECT_EQ(in.Text(), "Bytes  Test");
    EXPECT_EQ(in.Word(), 8);
    EXPECT_EQ(in.Text(), "MS Sans Serif");

    for (std::size_t i = 0; i < std::size(kControls); ++i) {
        SCOPED_TRACE("control " + std::to_string(i));
        if (in.Offset() % 4 != 0) {
            EXPECT_EQ(in.Word(), 0); // padding to the item's DWORD boundary
        }
        ASSERT_EQ(in.Offset() % 4, 0u);
        const ui::ControlTemplate& control = kControls[i];
        const Expected& expected = kExpected[i];
        const DWORD itemStyle = in.Dword();
        EXPECT_EQ(itemStyle & (WS_CHILD | WS_VISIBLE), static_cast<DWORD>(WS_CHILD | WS_VISIBLE));
        EXPECT_EQ(itemStyle & expected.typeMask, expected.type);
        EXPECT_EQ((itemStyle & WS_TABSTOP) != 0, expected.tabStop);
        EXPECT_EQ((itemStyle & WS_GROUP) != 0, (control.style & ui::kGroup) != 0);
        EXPECT_EQ(in.Dword(), 0u);
        EXPECT_EQ(in.Short(), control.rect.x);
        EXPECT_EQ(in.Short(), control.rect.y);
        EXPECT_EQ(in.Short(), control.rect.cx);
        EXPECT_EQ(in.Short(), control.rect.cy); // a list's open height
        EXPECT_EQ(in.Word(), static_cast<WORD>(control.id));
        EXPECT_EQ(in.NameOrOrdinal(), expected.classInTemplate);
        EXPECT_EQ(in.NameOrOrdinal(), expected.text != nullptr ? expected.text : "#128");
        EXPECT_EQ(in.Word(), 0); // no creation data
    }
    EXPECT_EQ(in.Offset(), words.size() * sizeof(WORD));
}

INT_PTR CALLBACK QuietProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

// In the face the template names, as the view makes its windows (under Wine, the bitmap
// face Wine ships under that name: the package fonts-wine).
TEST(TemplateBytes, TheSystemMakesEachControlOfIt) {
    ASSERT_TRUE(win32_view::ProvideFace(kTemplate.fontName));
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_BAR_CLASSES | ICC_STANDARD_CLASSES;
    ASSERT_TRUE(InitCommonControlsEx(&controls));
    const std::vector<WORD> words = win32_view::TemplateBytes(kTemplate);
    const HWND dialog = CreateDialogIndirectParamA(GetModuleHandleA(nullptr),
                                                   reinterpret_cast<LPCDLGTEMPLATEA>(words.data()),
                                                   nullptr, &QuietProc, 0);
    ASSERT_NE(dialog, nullptr) << GetLastError();

    char text[64];
    GetWindowTextA(dialog, text, sizeof text);
    EXPECT_STREQ(text, "Bytes  Test");
    HWND child = GetWindow(dialog, GW_CHILD);
    for (std::size_t i = 0; i < std::size(kControls); ++i, child = GetWindow(child, GW_HWNDNEXT)) {
        SCOPED_TRACE("control " + std::to_string(i));
        ASSERT_NE(child, nullptr);
        const ui::ControlTemplate& control = kControls[i];
        const Expected& expected = kExpected[i];
        char name[64];
        GetClassNameA(child, name, sizeof name);
        EXPECT_STREQ(name, expected.className);
        EXPECT_EQ(static_cast<WORD>(GetDlgCtrlID(child)), static_cast<WORD>(control.id));
        const auto style = static_cast<DWORD>(GetWindowLongPtrA(child, GWL_STYLE));
        EXPECT_EQ(style & expected.typeMask, expected.type);
        EXPECT_EQ((style & WS_TABSTOP) != 0, expected.tabStop);
        if (expected.text != nullptr) {
            GetWindowTextA(child, text, sizeof text);
            EXPECT_STREQ(text, expected.text);
        }
        // The system places a control by its position and its size, each turned from
        // dialog units into pixels on its own (rounded), not by its corners.
        RECT want{control.rect.x, control.rect.y, control.rect.cx, control.rect.cy};
        ASSERT_TRUE(MapDialogRect(dialog, &want));
        want.right += want.left;
        want.bottom += want.top;
        RECT got{};
        GetWindowRect(child, &got);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&got), 2);
        EXPECT_EQ(got.left, want.left);
        EXPECT_EQ(got.top, want.top);
        if (control.kind != ControlKind::Icon) { // an icon takes its image's size
            EXPECT_EQ(got.right, want.right);
        }
        if (!ui::IsListKind(control.kind) && control.kind != ControlKind::Icon) {
            EXPECT_EQ(got.bottom, want.bottom); // a list stands closed
        }
    }
    EXPECT_EQ(child, nullptr);
    DestroyWindow(dialog);
}

} // namespace
