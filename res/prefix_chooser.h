// The Wine prefix chooser that both programs show before their main window when more than
// one prefix holds the game, or none does: its template and control ids.
#pragma once

#include "ui/dialog_template.h"

inline constexpr int IDD_PREFIX_CHOOSER = 130;

inline constexpr int IDC_PREFIX_INTRO = 1301;         // "%s" stands for the game's name
inline constexpr int IDC_PREFIX_LIST = 1302;          // where each prefix was found
inline constexpr int IDC_PREFIX_FOLDER = 1303;        // the chosen prefix's folder
inline constexpr int IDC_PREFIX_GAME_FOLDER = 1304;   // the game folder its registry holds
inline constexpr int IDC_PREFIX_CHOOSE_FOLDER = 1305; // a prefix or the game's folder by hand

namespace res {

extern const ui::DialogTemplate kPrefixChooserDialog;

} // namespace res
