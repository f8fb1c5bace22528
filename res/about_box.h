// Template 100, the about box, as both programs have it: the icon, the program line, the
// legal notice, OK and the dedication. The programs differ only in their texts and where
// two controls lie.
#pragma once

#include "res/main_dialog_ids.h"
#include "res/version_block.h"
#include "ui/dialog_template.h"
#include "ui/win_types.h"

#include <array>
#include <span>

namespace res {

struct AboutBoxTexts {
    const char* programLine; // the name and version, as "Quellmark 4.0 for OP"
    int okTop;               // of the OK button, in dialog units
    const char* dedication;
    int dedicationWidth; // in dialog units
};

constexpr std::array<ui::ControlTemplate, 5> AboutBoxControls(const AboutBoxTexts& texts) {
    using ui::ControlKind;
    using enum ui::ControlStyle;
    return {{
        {IDC_STATIC, ControlKind::Icon, "", 0, {11, 17, 20, 20}, {}, IDR_MAINFRAME},
        {IDC_STATIC, ControlKind::Static, texts.programLine, kGroup, {40, 10, 119, 8}},
        {IDC_STATIC, ControlKind::Static, kLegalCopyright, kGroup, {40, 25, 120, 8}},
        {IDOK, ControlKind::DefPushButton, "OK", kTabStop | kGroup, {178, texts.okTop, 50, 14}},
        {IDC_STATIC,
         ControlKind::Static,
         texts.dedication,
         kGroup,
         {40, 33, texts.dedicationWidth, 8}},
    }};
}

constexpr ui::DialogTemplate AboutBox(const char* caption,
                                      std::span<const ui::ControlTemplate> controls) {
    return {
        IDD_ABOUTBOX,
        caption,
        235,
        55,
        "MS Sans Serif",
        8,
        ui::kPopup | ui::kCaption | ui::kSysMenu | ui::kModalFrame,
        controls,
    };
}

} // namespace res
