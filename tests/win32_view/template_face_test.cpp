// The face a template names, made present under Wine where the prefix lacks it: then the
// system makes the dialog in that face, at the metrics its rectangles were made for.
#include "win32_view/template_bytes.h"
#include "win32_view/template_face.h"

#include "ui/win_types.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const ui::ControlTemplate kControls[] = {
    {IDOK, ui::ControlKind::DefPushButton, "OK", ui::kTabStop, {5, 5, 50, 14}},
};

// A template as the programs' are: "MS Sans Serif" 8.
const ui::DialogTemplate kTemplate{
    701, "Face  Test", 60, 24, "MS Sans Serif", 8, ui::kPopup | ui::kCaption, kControls,
};

INT_PTR CALLBACK QuietProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

// A face the system lacks and no list of fonts names is not made up: the answer is no, and
// it is still missing afterwards; the one the templates name is present once provided, and
// asking again changes nothing.
TEST(TemplateFace, OnlyAFaceThatCanBeFoundIsProvided) {
    EXPECT_FALSE(win32_view::FaceIsPresent("Quellmark No Such Face"));
    EXPECT_FALSE(win32_view::ProvideFace("Quellmark No Such Face"));
    EXPECT_FALSE(win32_view::FaceIsPresent("Quellmark No Such Face"));
    EXPECT_TRUE(win32_view::ProvideFace("MS Sans Serif"));
    EXPECT_TRUE(win32_view::FaceIsPresent("MS Sans Serif"));
    EXPECT_TRUE(win32_view::ProvideFace("MS Sans Serif"));
}

// "MS Sans Serif" 8 as Windows draws it at 96 dots an inch: a bitmap face 13 pixels high,
// whose dialog units are 6 by 13 pixels for 4 by 8.
TEST(TemplateFace, TheSystemMakesTheDialogInTheFaceAtItsOwnMetrics) {
    ASSERT_TRUE(win32_view::ProvideFace("MS Sans Serif"));
    const std::vector<WORD> words = win32_view::TemplateBytes(kTemplate);
    const HWND dialog = CreateDialogIndirectParamA(GetModuleHandleA(nullptr),
                                                   reinterpret_cast<LPCDLGTEMPLATEA>(words.data()),
                                                   nullptr, &QuietProc, 0);
    ASSERT_NE(dialog, nullptr) << GetLastError();
    const auto font = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    char face[LF_FACESIZE] = {};
    GetTextFaceA(dc, sizeof face, face);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    DeleteDC(dc);
    RECT units{0, 0, 4, 8};
    const BOOL mapped = MapDialogRect(dialog, &units);
    DestroyWindow(dialog);
    EXPECT_STREQ(face, "MS Sans Serif");
    EXPECT_EQ(metrics.tmHeight, 13);
    ASSERT_TRUE(mapped);
    EXPECT_EQ(units.right, 6);
    EXPECT_EQ(units.bottom, 13);
}

} // namespace
