// Template 130: the Wine prefix chooser. The order of the controls is the tab order; each
// field's label stands to its left.
#include "res/prefix_chooser.h"
#include "ui/win_types.h"

namespace res {
namespace {

using ui::ControlKind;
using ui::ControlTemplate;
using enum ui::ControlStyle;

const ControlTemplate kControls[] = {
    {IDC_PREFIX_INTRO,
     ControlKind::Static,
     "%s is installed in more than one Wine prefix. Choose the one whose settings you want "
     "to edit; it is offered first next time.",
     kGroup,
     {7, 7, 306, 24}},
    {IDC_STATIC, ControlKind::Static, "Wine prefix:", kGroup, {7, 38, 58, 8}},
    {IDC_PREFIX_LIST,
     ControlKind::DropDownList,
     "",
     kTabStop | kGroup | kVScroll,
     {68, 36, 245, 96}},
    {IDC_STATIC, ControlKind::Static, "Prefix folder:", kGroup, {7, 56, 58, 8}},
    {IDC_PREFIX_FOLDER,
     ControlKind::ReadOnlyEdit,
     "",
     kTabStop | kGroup | kBorder | kAutoHScroll,
     {68, 54, 245, 12}},
    {IDC_STATIC, ControlKind::Static, "Game folder:", kGroup, {7, 72, 58, 8}},
    {IDC_PREFIX_GAME_FOLDER,
     ControlKind::ReadOnlyEdit,
     "",
     kTabStop | kGroup | kBorder | kAutoHScroll,
     {68, 70, 245, 12}},
    {IDC_PREFIX_CHOOSE_FOLDER,
     ControlKind::PushButton,
     "Choose a folder...",
     kTabStop | kGroup,
     {7, 93, 80, 14}},
    {IDOK, ControlKind::DefPushButton, "OK", kTabStop | kGroup, {209, 93, 50, 14}},
    {IDCANCEL, ControlKind::PushButton, "Cancel", kTabStop | kGroup, {263, 93, 50, 14}},
};

} // namespace

const ui::DialogTemplate kPrefixChooserDialog{
    IDD_PREFIX_CHOOSER,
    "Choose a Wine Prefix",
    320,
    114,
    "MS Sans Serif",
    8,
    ui::kPopup | ui::kVisible | ui::kCaption | ui::kSysMenu | ui::kModalFrame | ui::k3DLook |
        ui::kSetForeground | ui::kAppWindow,
    kControls,
};

} // namespace res
