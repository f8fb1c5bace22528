// The rows of the enhanced shiplist dialog: each hull class and each ship role with its
// controls, joined to the OP edition's facts of the class or role its label names (its bit,
// odds index and default). The toggles, the data exchange, the opening, OK and Reset
// Defaults all walk these two tables, in this order: the order in which the dialog shows
// the rows, down each column in turn.
#pragma once

#include "editions/op_enhanced_shiplist.h"
#include "res/op/resource.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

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

// A row's controls, by the name of the class or role its label gives.
struct HullControls {
    const char* label;
    int checkbox;
    int oddsField;
};

struct RoleControls {
    const char* label;
    int checkbox;
};

// Never defined: reached only while compiling a join whose labels and the edition's names
// differ, which makes that join fail to compile.
void RowsDifferFromTheEditionsFacts();

// The fact whose name the label of row `row` gives. A label that names no fact, or one that
// another label or two facts share, makes the join fail to compile.
template <class Fact, class Controls>
constexpr const Fact& FactNamed(std::span<const Fact> facts, std::span<const Controls> controls,
                                std::size_t row) {
    const std::string_view label = controls[row].label;
    for (std::size_t earlier = 0; earlier < row; ++earlier) {
        if (controls[earlier].label == label) {
            RowsDifferFromTheEditionsFacts();
        }
    }
    // By index: the sanitizers' checks make a comparison of a pointer with null no constant
    // expression.
    std::size_t named = facts.size();
    for (std::size_t i = 0; i < facts.size(); ++i) {
        if (facts[i].name == label) {
            if (named != facts.size()) {
                RowsDifferFromTheEditionsFacts();
            }
            named = i;
        }
    }
    if (named == facts.size()) {
        RowsDifferFromTheEditionsFacts();
    }
    return facts[named];
}

// Each row's controls with its class's facts; as many rows as classes, each class once.
template <std::size_t N>
consteval std::array<EnhancedHullRow, N> JoinHulls(const HullControls (&controls)[N]) {
    static_assert(N == edition::op::kEnhancedHullClasses.size(), "one row for every class");
    std::array<EnhancedHullRow, N> rows{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto& hull = FactNamed<edition::op::EnhancedHullClass, HullControls>(
            edition::op::kEnhancedHullClasses, controls, i);
        rows[i] = {controls[i].label, controls[i].checkbox, controls[i].oddsField, hull.bit,
                   hull.oddsIndex};
    }
    return rows;
}

// Each row's checkbox with its role's facts; as many rows as roles, each role once.
template <std::size_t N>
consteval std::array<RoleRow, N> JoinRoles(const RoleControls (&controls)[N]) {
    static_assert(N == edition::op::kShipRoles.size(), "one row for every role");
    std::array<RoleRow, N> rows{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto& role =
            FactNamed<edition::op::ShipRole, RoleControls>(edition::op::kShipRoles, controls, i);
        rows[i] = {controls[i].label, controls[i].checkbox, role.bit, role.chosenByDefault};
    }
    return rows;
}

inline constexpr HullControls kEnhancedHullControls[] = {
    {"Battleship", IDC_ENH_BATTLESHIP, IDC_ENH_BATTLESHIP_ODDS},
    {"Heavy Dreadnought", IDC_ENH_HEAVY_DREADNOUGHT, IDC_ENH_HEAVY_DREADNOUGHT_ODDS},
    {"Dreadnought", IDC_ENH_DREADNOUGHT, IDC_ENH_DREADNOUGHT_ODDS},
    {"Monitor", IDC_ENH_MONITOR, IDC_ENH_MONITOR_ODDS},
    {"Heavy BattleCruiser", IDC_ENH_HEAVY_BATTLECRUISER, IDC_ENH_HEAVY_BATTLECRUISER_ODDS},
    {"New Heavy Cruiser", IDC_ENH_NEW_HEAVY_CRUISER, IDC_ENH_NEW_HEAVY_CRUISER_ODDS},
    {"Heavy Cruiser", IDC_ENH_HEAVY_CRUISER, IDC_ENH_HEAVY_CRUISER_ODDS},
    {"Medium Cruiser", IDC_ENH_MEDIUM_CRUISER, IDC_ENH_MEDIUM_CRUISER_ODDS},
    {"Heavy War Destroyer", IDC_ENH_HEAVY_WAR_DESTROYER, IDC_ENH_HEAVY_WAR_DESTROYER_ODDS},
    {"War Cruiser", IDC_ENH_WAR_CRUISER, IDC_ENH_WAR_CRUISER_ODDS},
    {"Light Cruiser", IDC_ENH_LIGHT_CRUISER, IDC_ENH_LIGHT_CRUISER_ODDS},
    {"War Destroyer", IDC_ENH_WAR_DESTROYER, IDC_ENH_WAR_DESTROYER_ODDS},
    {"Destroyer", IDC_ENH_DESTROYER, IDC_ENH_DESTROYER_ODDS},
    {"Frigate", IDC_ENH_FRIGATE, IDC_ENH_FRIGATE_ODDS},
    {"New Tug", IDC_ENH_NEW_TUG, IDC_ENH_NEW_TUG_ODDS},
    {"Tug", IDC_ENH_TUG, IDC_ENH_TUG_ODDS},
    {"Light Tug", IDC_ENH_LIGHT_TUG, IDC_ENH_LIGHT_TUG_ODDS},
    {"Heavy Auxiliary", IDC_ENH_HEAVY_AUXILIARY, IDC_ENH_HEAVY_AUXILIARY_ODDS},
    {"Large Auxiliary", IDC_ENH_LARGE_AUXILIARY, IDC_ENH_LARGE_AUXILIARY_ODDS},
    {"Small Auxiliary", IDC_ENH_SMALL_AUXILIARY, IDC_ENH_SMALL_AUXILIARY_ODDS},
};

inline constexpr RoleControls kRoleControls[] = {
    {"Line Ship", IDC_ROLE_LINE_SHIP},
    {"Misc Warship", IDC_ROLE_MISC_WARSHIP},
    {"Leader/Command", IDC_ROLE_LEADER_COMMAND},
    {"Drone Bombardment", IDC_ROLE_DRONE_BOMBARDMENT},
    {"Escort", IDC_ROLE_ESCORT},
    {"Carrier", IDC_ROLE_CARRIER},
    {"PF Tender", IDC_ROLE_PF_TENDER},
    {"Fast Cruiser", IDC_ROLE_FAST_CRUISER},
    {"Mauler", IDC_ROLE_MAULER},
    {"Police", IDC_ROLE_POLICE},
    {"Repair", IDC_ROLE_REPAIR},
    {"Commando", IDC_ROLE_COMMANDO},
    {"Hospital", IDC_ROLE_HOSPITAL},
    {"Scout", IDC_ROLE_SCOUT},
    {"Survey", IDC_ROLE_SURVEY},
    {"Cargo", IDC_ROLE_CARGO},
    {"Qship", IDC_ROLE_QSHIP},
    {"Local Defense", IDC_ROLE_LOCAL_DEFENSE},
};

inline constexpr auto kEnhancedHullRows = JoinHulls(kEnhancedHullControls);
inline constexpr auto kRoleRows = JoinRoles(kRoleControls);

inline constexpr std::size_t kEnhancedHullCount = kEnhancedHullRows.size();
inline constexpr std::size_t kRoleCount = kRoleRows.size();

// What Reset Defaults selects: what a missing key stands for.
inline constexpr int kDefaultProductionAvailability = edition::op::kDefaultProductionAvailability;

} // namespace dialogs::op
