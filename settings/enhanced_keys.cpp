// The enhanced shiplist keys of scripts.ini, read and written by the enhanced shiplist
// dialog only. This file is linked into the OP program alone.
#include "settings/mission_settings.h"

namespace {

using enum edition::SettingsFile;
using enum edition::Field;
using enum edition::Conversion;

constexpr edition::KeyRead kLoadKeys[] = {
    {Scripts, "EnhhullpercentA", EnhancedOddsA, Integer, "84017666"},   // odds 2, 2, 2, 5
    {Scripts, "EnhhullpercentB", EnhancedOddsB, Integer, "1011222279"}, // odds 7, 7, 70, 60
    {Scripts, "EnhhullpercentC", EnhancedOddsC, Integer, "506606140"},  // odds 60, 50, 50, 30
    {Scripts, "EnhhullpercentD", EnhancedOddsD, Integer, "422062125"},  // odds 45, 40, 40, 25
    {Scripts, "EnhhullpercentE", EnhancedOddsE, Integer, "84545285"},   // odds 5, 15, 10, 5
    {Scripts, "EnhHull", EnhancedHulls, Integer, "-1"},
    // Every role but "Repair", "Hospital", "Scout", "Survey" and "Cargo".
    {Scripts, "EnhRoles", EnhancedRoles, Integer, "-33584129"},
    {Scripts, "EnhProductionAvailability", ProductionAvailability, Number, "0"},
};

// Unlike the main hull odds, all twenty odds are written as they stand.
constexpr edition::KeyWrite kSaveKeys[] = {
    {Scripts, "EnhHull", EnhancedHulls},
    {Scripts, "EnhhullpercentA", EnhancedOddsA},
    {Scripts, "EnhhullpercentB", EnhancedOddsB},
    {Scripts, "EnhhullpercentC", EnhancedOddsC},
    {Scripts, "EnhhullpercentD", EnhancedOddsD},
    {Scripts, "EnhhullpercentE", EnhancedOddsE},
    {Scripts, "EnhRoles", EnhancedRoles},
    {Scripts, "EnhProductionAvailability", ProductionAvailability},
};

} // namespace

bool CMissionSettings::LoadEnhanced() {
    return ReadKeys(kLoadKeys);
}

bool CMissionSettings::SaveEnhanced() {
    return WriteKeys(kSaveKeys);
}
