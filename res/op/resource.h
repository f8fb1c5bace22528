// Resource ids of QuellmarkOP beyond those both main dialogs share.
#pragma once

#include "res/main_dialog_ids.h"

// The Orion cartels
inline constexpr int IDC_ORION_CARTEL = 1049;
inline constexpr int IDC_HOUSE_OF_KORGATH = 1050;
inline constexpr int IDC_PRIME_INDUSTRIES = 1051;
inline constexpr int IDC_TIGER_HEART_CARTEL = 1052;
inline constexpr int IDC_BEAST_RAIDERS = 1053;
inline constexpr int IDC_SYNDICATE = 1054;
inline constexpr int IDC_WYLDEFIRE_COMBINE = 1055;
inline constexpr int IDC_CAMBORO = 1056;

// Mod support
inline constexpr int IDC_X1_ODDS_BOOST = 1101;
inline constexpr int IDC_FIGHTER_LOADOUTS = 1102;
inline constexpr int IDC_ENHANCED_SHIPLIST = 1103;
inline constexpr int IDC_FORCE_ERA_CREATED = 1104;
inline constexpr int IDC_ENHANCED_SHIPLIST_OPTIONS = 1576;
inline constexpr int IDC_ABOUT_HULL_ODDS = 1114;

// The late years (X1 ships)
inline constexpr int IDC_X1_NONE = 1116;
inline constexpr int IDC_X1_GENERATE = 1117;
inline constexpr int IDC_X1_LATE_ERA = 1118;
inline constexpr int IDC_X1_ADVANCED_ERA = 1119;

// Enemy fleet era
inline constexpr int IDC_ERA_EARLY = 1200;
inline constexpr int IDC_ERA_MIDDLE = 1201;
inline constexpr int IDC_ERA_LATE = 1202;
inline constexpr int IDC_ERA_ADVANCED = 1203;
inline constexpr int IDC_ERA_USE_GAMES = 1204;
