// The OP edition's enhanced shiplist: its hull classes with their bits in the enhanced hull
// set and their indexes in the enhanced odds, its ship roles with their bits in the role set,
// and what the enhanced keys read as when they are missing. Reset Defaults shows the same.
#pragma once

#include "editions/decimal_text.h"
#include "editions/edition.h"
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

// The enhanced shiplist keys of scripts.ini, in the order LoadEnhanced reads them and what a
// missing key reads as.
inline constexpr KeyRead kEnhancedLoadKeys[] = {
    {SettingsFile::Scripts, "EnhhullpercentA", Field::EnhancedOddsA, Conversion::Integer,
     kPackedDefaultEnhancedOdds<0>.text},
    {SettingsFile::Scripts, "EnhhullpercentB", Field::EnhancedOddsB, Conversion::Integer,
     kPackedDefaultEnhancedOdds<4>.text},
    {SettingsFile::Scripts, "EnhhullpercentC", Field::EnhancedOddsC, Conversion::Integer,
     kPackedDefaultEnhancedOdds<8>.text},
    {SettingsFile::Scripts, "EnhhullpercentD", Field::EnhancedOddsD, Conversion::Integer,
     kPackedDefaultEnhancedOdds<12>.text},
    {SettingsFile::Scripts, "EnhhullpercentE", Field::EnhancedOddsE, Conversion::Integer,
     kPackedDefaultEnhancedOdds<16>.text},
    {SettingsFile::Scripts, "EnhHull", Field::EnhancedHulls, Conversion::Integer, "-1"},
    {SettingsFile::Scripts, "EnhRoles", Field::EnhancedRoles, Conversion::Integer,
     kDefaultRolesText.text},
    {SettingsFile::Scripts, "EnhProductionAvailability", Field::ProductionAvailability,
     Conversion::Number, kDefaultProductionAvailabilityText.text},
};

// In the order SaveEnhanced writes them. Unlike the main hull odds, all twenty odds are
// written as they stand.
inline constexpr KeyWrite kEnhancedSaveKeys[] = {
    {SettingsFile::Scripts, "EnhHull", Field::EnhancedHulls},
    {SettingsFile::Scripts, "EnhhullpercentA", Field::EnhancedOddsA},
    {SettingsFile::Scripts, "EnhhullpercentB", Field::EnhancedOddsB},
    {SettingsFile::Scripts, "EnhhullpercentC", Field::EnhancedOddsC},
    {SettingsFile::Scripts, "EnhhullpercentD", Field::EnhancedOddsD},
    {SettingsFile::Scripts, "EnhhullpercentE", Field::EnhancedOddsE},
    {SettingsFile::Scripts, "EnhRoles", Field::EnhancedRoles},
    {SettingsFile::Scripts, "EnhProductionAvailability", Field::ProductionAvailability},
};

} // namespace edition::op
