// Under Wine a check box's caption made to fill its rectangle for Windows' drawing is drawn
// wider: the view widens the control into free room, never over another control or out of
// its frame or the dialog.
#include "win32_view/caption_room.h"
#include "win32_view/template_bytes.h"
#include "win32_view/template_face.h"

#include "ui/win_types.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using ui::ControlKind;

enum : int { kLong = 10, kBeside = 11, kShort = 12 };

// One caption that needs more than its rectangle gives, and one that does not.
constexpr const char* kLongCaption = "Use Enhanced Shiplist API Settings (Torvik 4.0)";

// FALSE leaves each message to the system's own dialog handling.
INT_PTR CALLBACK QuietProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

// One arrangement of controls and what is expected of the long caption in it. The limit is in
// dialog units and is turned into pixels once a dialog exists.
struct Layout {
    const char* name;
    std::vector<ui::ControlTemplate> controls;
    int dialogWidth;         // dialog units
    bool widened;            // whether the long caption's box grows
    int besideOrFrameLeftDu; // its right edge stays at or before this (dialog units); 0: free
};

// GoogleTest finds this by argument type and prints the name in its messages instead of the raw
// bytes of the struct.
void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.name;
}

class CaptionRoomTest : public ::testing::TestWithParam<Layout> {};

TEST_P(CaptionRoomTest, TheLongCaptionGrowsIntoFreeRoomOnly) {
    // The face has to be there before the dialog is created, because the dialog takes its font,
    // and with it the size of its units, at creation.
    ASSERT_TRUE(win32_view::ProvideFace("MS Sans Serif"));
    const Layout& layout = GetParam();
    const ui::DialogTemplate dialogTemplate{
        702, "Room  Test", layout.dialogWidth, 60, "MS Sans Serif", 8, ui::kPopup, layout.controls};
    const std::vector<WORD> words = win32_view::TemplateBytes(dialogTemplate);
    const HWND dialog = CreateDialogIndirectParamA(GetModuleHandleA(nullptr),
                                                   reinterpret_cast<LPCDLGTEMPLATEA>(words.data()),
                                                   nullptr, &QuietProc, 0);
    ASSERT_NE(dialog, nullptr) << GetLastError();
    // GetWindowRect answers in screen coordinates. Mapping the rectangle as two points brings both
    // corners into the dialog's client area, where they compare with the limit and the client
    // rectangle.
    auto rectOf = [&](int id) {
        RECT rect{};
        GetWindowRect(GetDlgItem(dialog, id), &rect);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    };
    const RECT longBefore = rectOf(kLong);
    const RECT shortBefore = rectOf(kShort);
    win32_view::MakeRoomForCaptions(dialog);
    const RECT longAfter = rectOf(kLong);
    const RECT shortAfter = rectOf(kShort);
    RECT limit{layout.besideOrFrameLeftDu, 0, layout.dialogWidth, 0};
    // The size of a unit depends on the dialog's font, so this needs the live dialog. With a base
    // width of 6 pixels, for example, 166 units become 166 * 6 / 4 = 249 pixels.
    MapDialogRect(dialog, &limit);
    RECT client{};
    GetClientRect(dialog, &client);
    DestroyWindow(dialog);

    EXPECT_EQ(longAfter.left, longBefore.left);
    EXPECT_EQ(longAfter.top, longBefore.top);
    EXPECT_EQ(longAfter.bottom, longBefore.bottom);
    EXPECT_EQ(longAfter.right > longBefore.right, layout.widened)
        << longBefore.right << " -> " << longAfter.right;
    EXPECT_LE(longAfter.right, client.right);
    if (layout.besideOrFrameLeftDu != 0) {
        EXPECT_LE(longAfter.right, limit.left);
    }
    EXPECT_EQ(shortAfter.right, shortBefore.right) << "a caption that fits keeps its box";
}

// Spans 5 to 5 + 160 = 165 units across; the layouts below place their neighbours, frames and
// edges against that 165.
const ui::ControlTemplate kLongBox{
    kLong, ControlKind::CheckBox, kLongCaption, ui::kTabStop, {5, 5, 160, 10}};
const ui::ControlTemplate kShortBox{
    kShort, ControlKind::CheckBox, "Short", ui::kTabStop, {5, 20, 60, 10}};

// A button at 166 leaves one free unit and the box grows; at 165 it leaves none. The wide frame
// ends at 2 + 170 = 172 and leaves room, but the tight one ends at 2 + 164 = 166, and that single
// unit next to a frame is expected not to be used. In the last layout the dialog itself ends at
// 165.
const Layout kLayouts[] = {
    {"FreeRoom", {kLongBox, kShortBox}, 250, true, 0},
    {"ANeighbourBesideIt",
     {kLongBox,
      kShortBox,
      {kBeside, ControlKind::PushButton, "OK", ui::kTabStop, {166, 3, 50, 14}}},
     250,
     true,
     166},
    {"ANeighbourRightAgainstIt",
     {kLongBox,
      kShortBox,
      {kBeside, ControlKind::PushButton, "OK", ui::kTabStop, {165, 3, 50, 14}}},
     250,
     false,
     165},
    {"AFrameWithRoomAroundIt",
     {{IDC_STATIC, ControlKind::GroupBox, "Options", 0, {2, 1, 170, 40}}, kLongBox, kShortBox},
     250,
     true,
     172},
    {"AFrameTightAroundIt",
     {{IDC_STATIC, ControlKind::GroupBox, "Options", 0, {2, 1, 164, 40}}, kLongBox, kShortBox},
     250,
     false,
     166},
    {"TheDialogsEdge", {kLongBox, kShortBox}, 165, false, 0},
};

INSTANTIATE_TEST_SUITE_P(Layouts, CaptionRoomTest, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<Layout>& layout) {
                             // The name becomes part of the test's name, so each must be unique
                             // and made of letters and digits, without spaces.
                             return std::string(layout.param.name);
                         });

} // namespace
