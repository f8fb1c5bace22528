// The rows of the enhanced shiplist dialog: each hull class and each ship role with its
// controls, its bit and what Reset Defaults shows for it. The toggles, the data exchange,
// the opening, OK and Reset Defaults all walk these two tables, in this order: the order
// in which the dialog shows the rows, down each column in turn.
#pragma once

#include "res/op/resource.h"

#include <cstddef>
#include <iterator>

namespace dialogs::op {

// The OP dialogs name their controls by the OP program's ids.
using namespace res::op;

// A hull class of the enhanced list: its label, its checkbox and odds field, its bit in
// the enhanced hull set, and its index in the enhanced odds (whose default Reset Defaults
// shows: edition::kDefaultEnhancedHullOdds).
struct EnhancedHullRow {
    const char* label;
    int checkbox;
    int oddsField;
    int bit;
    int oddsIndex;
};

// A ship role: its label, its checkbox, its bit in the role set, and whether Reset
// Defaults ticks it.
struct RoleRow {
    const char* label;
    int checkbox;
    int bit;
    bool checkedByDefault;
};

// Bit 12 of the hull set and bits 0 to 8, 30 and 31 have no row; nor have role bits 15 to
// 24 and 28 to 31. OK clears them.
inline constexpr EnhancedHullRow kEnhancedHullRows[] = {
    {"Battleship", IDC_ENH_BATTLESHIP, IDC_ENH_BATTLESHIP_ODDS, 29, 19},
    {"Heavy Dreadnought", IDC_ENH_HEAVY_DREADNOUGHT, IDC_ENH_HEAVY_DREADNOUGHT_ODDS, 28, 18},
    {"Dreadnought", IDC_ENH_DREADNOUGHT, IDC_ENH_DREADNOUGHT_ODDS, 27, 17},
    {"Monitor", IDC_ENH_MONITOR, IDC_ENH_MONITOR_ODDS, 26, 16},
    {"Heavy BattleCruiser", IDC_ENH_HEAVY_BATTLECRUISER, IDC_ENH_HEAVY_BATTLECRUISER_ODDS, 25, 15},
    {"New Heavy Cruiser", IDC_ENH_NEW_HEAVY_CRUISER, IDC_ENH_NEW_HEAVY_CRUISER_ODDS, 24, 14},
    {"Heavy Cruiser", IDC_ENH_HEAVY_CRUISER, IDC_ENH_HEAVY_CRUISER_ODDS, 23, 13},
    {"Medium Cruiser", IDC_ENH_MEDIUM_CRUISER, IDC_ENH_MEDIUM_CRUISER_ODDS, 22, 12},
    {"Heavy War Destroyer", IDC_ENH_HEAVY_WAR_DESTROYER, IDC_ENH_HEAVY_WAR_DESTROYER_ODDS, 21, 11},
    {"War Cruiser", IDC_ENH_WAR_CRUISER, IDC_ENH_WAR_CRUISER_ODDS, 20, 10},
    {"Light Cruiser", IDC_ENH_LIGHT_CRUISER, IDC_ENH_LIGHT_CRUISER_ODDS, 19, 9},
    {"War Destroyer", IDC_ENH_WAR_DESTROYER, IDC_ENH_WAR_DESTROYER_ODDS, 18, 8},
    {"Destroyer", IDC_ENH_DESTROYER, IDC_ENH_DESTROYER_ODDS, 17, 7},
    {"Frigate", IDC_ENH_FRIGATE, IDC_ENH_FRIGATE_ODDS, 16, 6},
    {"New Tug", IDC_ENH_NEW_TUG, IDC_ENH_NEW_TUG_ODDS, 15, 5},
    {"Tug", IDC_ENH_TUG, IDC_ENH_TUG_ODDS, 14, 4},
    {"Light Tug", IDC_ENH_LIGHT_TUG, IDC_ENH_LIGHT_TUG_ODDS, 13, 3},
    {"Heavy Auxiliary", IDC_ENH_HEAVY_AUXILIARY, IDC_ENH_HEAVY_AUXILIARY_ODDS, 11, 2},
    {"Large Auxiliary", IDC_ENH_LARGE_AUXILIARY, IDC_ENH_LARGE_AUXILIARY_ODDS, 10, 1},
    {"Small Auxiliary", IDC_ENH_SMALL_AUXILIARY, IDC_ENH_SMALL_AUXILIARY_ODDS, 9, 0},
};

inline constexpr RoleRow kRoleRows[] = {
    {"Line Ship", IDC_ROLE_LINE_SHIP, 0, true},
    {"Misc Warship", IDC_ROLE_MISC_WARSHIP, 1, true},
    {"Leader/Command", IDC_ROLE_LEADER_COMMAND, 2, true},
    {"Drone Bombardment", IDC_ROLE_DRONE_BOMBARDMENT, 3, true},
    {"Escort", IDC_ROLE_ESCORT, 4, true},
    {"Carrier", IDC_ROLE_CARRIER, 5, true},
    {"PF Tender", IDC_ROLE_PF_TENDER, 6, true},
    {"Fast Cruiser", IDC_ROLE_FAST_CRUISER, 7, true},
    {"Mauler", IDC_ROLE_MAULER, 8, true},
    {"Police", IDC_ROLE_POLICE, 9, true},
    {"Repair", IDC_ROLE_REPAIR, 10, false},
    {"Commando", IDC_ROLE_COMMANDO, 11, true},
    {"Hospital", IDC_ROLE_HOSPITAL, 12, false},
    {"Scout", IDC_ROLE_SCOUT, 13, false},
    {"Survey", IDC_ROLE_SURVEY, 14, false},
    {"Cargo", IDC_ROLE_CARGO, 25, false},
    {"Qship", IDC_ROLE_QSHIP, 26, true},
    {"Local Defense", IDC_ROLE_LOCAL_DEFENSE, 27, true},
};

inline constexpr std::size_t kEnhancedHullCount = std::size(kEnhancedHullRows);
inline constexpr std::size_t kRoleCount = std::size(kRoleRows);

// What Reset Defaults selects: "Conjectural Ships and...".
inline constexpr int kDefaultProductionAvailability = 0;

} // namespace dialogs::op
