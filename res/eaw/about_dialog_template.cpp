// Template 100: the about box of QuellmarkEAW.
#include "res/eaw/resource.h"
#include "res/eaw/templates.h"
#include "ui/win_types.h"

namespace res::eaw {
namespace {

using ui::ControlKind;
using ui::ControlTemplate;
using enum ui::ControlStyle;

const ControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::Icon, "", 0, {11, 17, 20, 20}, {}, IDR_MAINFRAME},
    {IDC_STATIC, ControlKind::Static, "Quellmark 4.0 for EAW", kGroup, {40, 10, 119, 8}},
    {IDC_STATIC,
     ControlKind::Static,
     "Copyright (C) 2026 Quellmark team",
     kGroup,
     {40, 25, 120, 8}},
    {IDOK, ControlKind::DefPushButton, "OK", kTabStop | kGroup, {178, 7, 50, 14}},
    {IDC_STATIC, ControlKind::Static, "For Vantora", kGroup, {40, 33, 64, 8}},
};

} // namespace

const ui::DialogTemplate kAboutDialog{
    IDD_ABOUTBOX,
    "About Quellmark for EAW",
    235,
    55,
    "MS Sans Serif",
    8,
    ui::kPopup | ui::kCaption | ui::kSysMenu | ui::kModalFrame,
    kControls,
};

} // namespace res::eaw
