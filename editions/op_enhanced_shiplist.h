// The OP edition's enhanced shiplist: its hull classes with their bits in the enhanced hull
// set and their indexes in the enhanced odds, its ship roles with their bits in the role set,
// and what the enhanced keys read as when they are missing. Reset Defaults shows the same.
#pragma once

#include "editions/decimal_text.h"
#include "editions/hull_odds.h"

#include <array>
#include <cstdint>

namespace edition::op {

struct EnhancedHullClass {
    const char* name; // as the enhanced shiplist dialog gives it
    int bit;
    int oddsIndex;
};

struct ShipRole {
    const char* name; // as the enhanced shiplist dialog gives it
    int bit;
    bool chosenByDefault;
};

// From the smallest class to the largest, in the order of their odds. Bit 12 and bits 0 to
// 8, 30 and 31 belong to no class; a save clears them.
inline constexpr std::array<EnhancedHullClass, kEnhancedHullOddsCount> kEnhancedHullClasses = {{
    {"Small Auxiliary", 9, 0},
    {"Large Auxiliary", 10, 1},
    {"Heavy Auxiliary", 11, 2},
    {"Light Tug", 13, 3},
    {"Tug", 14, 4},
    {"New Tug", 15, 5},
    {"Frigate", 16, 6},
    {"Destroyer", 17, 7},
    {"War Destroyer", 18, 8},
    {"Light Cruiser", 19, 9},
    {"War Cruiser", 20, 10},
    {"Heavy War Destroyer", 21, 11},
    {"Medium Cruiser", 22, 12},
    {"Heavy Cruiser", 23, 13},
    {"New Heavy Cruiser", 24, 14},
    {"Heavy BattleCruiser", 25, 15},
    {"Monitor", 26, 16},
    {"Dreadnought", 27, 17},
    {"Heavy Dreadnought", 28, 18},
    {"Battleship", 29, 19},
}};

// By bit. Bits 15 to 24 and 28 to 31 belong to no role; a save clears them.
inline constexpr std::array<ShipRole, 18> kShipRoles = {{
    {"Line Ship", 0, true},
    {"Misc Warship", 1, true},
    {"Leader/Command", 2, true},
    {"Drone Bombardment", 3, true},
    {"Escort", 4, true},
    {"Carrier", 5, true},
    {"PF Tender", 6, true},
    {"Fast Cruiser", 7, true},
    {"Mauler", 8, true},
    {"Police", 9, true},
    {"Repair", 10, false},
    {"Commando", 11, true},
    {"Hospital", 12, false},
    {"Scout", 13, false},
    {"Survey", 14, false},
    {"Cargo", 25, false},
    {"Qship", 26, true},
    {"Local Defense", 27, true},
}};

// A file without the role key holds every bit but those of the roles not chosen by default:
// the bits that belong to no role are set as well.
consteval std::int32_t DefaultRoles() {
    std::uint32_t unchosen = 0;
    for (const ShipRole& role : kShipRoles) {
        if (!role.chosenByDefault) {
            unchosen |= 1u << role.bit;
        }
    }
    return static_cast<std::int32_t>(~unchosen);
}
inline constexpr std::int32_t kDefaultRoles = DefaultRoles();
inline constexpr DecimalText kDefaultRolesText{kDefaultRoles};

// The production availability a missing key stands for: "Conjectural Ships and...".
inline constexpr int kDefaultProductionAvailability = 0;
inline constexpr DecimalText kDefaultProductionAvailabilityText{kDefaultProductionAvailability};

} // namespace edition::op
