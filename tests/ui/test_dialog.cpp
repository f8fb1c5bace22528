/*
 * Defines the template that TestDialog is built from, as constant tables which TestTemplate hands
 * out by reference. The tests rely on its order, groups and tab stops, so a change here can alter
 * what they expect of the keys.
 */
#include "tests/ui/test_dialog.h"

namespace qmtest {
namespace {

using ui::ControlKind;
using enum ui::ControlStyle;

const char* const kLevels[] = {"Captain", "Commodore", "Admiral"};
// The list for these sorts its items, so "Mixed" becomes item 0 although it comes second here.
const char* const kModes[] = {"Single", "Mixed"};

// The order is also the tab order. A control with kGroup starts a group that runs to the next such
// control, and the radio buttons have neither flag, so the static texts separate their two sets.
const ui::ControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::GroupBox, "Group", 0, {5, 5, 200, 100}},
    {kCheck, ControlKind::CheckBox, "Check", kTabStop, {10, 10, 50, 10}},
    {kEdit, ControlKind::Edit, "", kTabStop | kBorder | kAutoHScroll, {10, 25, 40, 12}},
    {kReadOnly, ControlKind::ReadOnlyEdit, "", kBorder | kCentered, {60, 25, 40, 12}},
    {kList, ControlKind::DropDownList, "", kTabStop | kVScroll, {10, 40, 80, 50}, kLevels},
    {kSortedList,
     ControlKind::SortedDropDownList,
     "",
     kTabStop | kVScroll,
     {100, 40, 80, 50},
     kModes},
    {kSlider, ControlKind::Trackbar, "Slider1", kTabStop | kNoTicks, {10, 60, 100, 15}},
    {IDC_STATIC, ControlKind::Static, "First group", kGroup, {10, 80, 50, 8}},
    {kRadioA, ControlKind::RadioButton, "A", 0, {10, 90, 30, 10}},
    {kRadioB, ControlKind::RadioButton, "B", 0, {40, 90, 30, 10}},
    {IDC_STATIC, ControlKind::Static, "Second group", kGroup, {10, 100, 50, 8}},
    {kRadioC, ControlKind::RadioButton, "C", 0, {10, 110, 30, 10}},
    {kRadioD, ControlKind::RadioButton, "D", 0, {40, 110, 30, 10}},
    {kButton, ControlKind::PushButton, "Do", kTabStop | kGroup, {10, 130, 50, 14}},
    {IDOK, ControlKind::DefPushButton, "OK", kTabStop, {70, 130, 50, 14}},
    {IDCANCEL, ControlKind::PushButton, "Cancel", kTabStop, {130, 130, 50, 14}},
};

const ui::DialogTemplate kTemplate{
    900, "Test", 210, 150, "MS Sans Serif", 8, ui::kPopup | ui::kCaption | ui::kSysMenu, kControls,
};

} // namespace

const ui::DialogTemplate& TestTemplate() {
    return kTemplate;
}

} // namespace qmtest
