// The enhanced shiplist keys of scripts.ini, read and written by the enhanced shiplist
// dialog only. This file is linked into the OP program alone.
#include "editions/hull_odds.h"
#include "editions/op_enhanced_shiplist.h"
#include "settings/mission_settings.h"

namespace {

using enum edition::SettingsFile;
using enum edition::Field;
using enum edition::Conversion;
using edition::kPackedDefaultEnhancedOdds;

constexpr edition::KeyRead kLoadKeys[] = {
    {Scripts, "EnhhullpercentA", EnhancedOddsA, Integer, kPackedDefaultEnhancedOdds<0>.text},
    {Scripts, "EnhhullpercentB", EnhancedOddsB, Integer, kPackedDefaultEnhancedOdds<4>.text},
    {Scripts, "EnhhullpercentC", EnhancedOddsC, Integer, kPackedDefaultEnhancedOdds<8>.text},
    {Scripts, "EnhhullpercentD", EnhancedOddsD, Integer, kPackedDefaultEnhancedOdds<12>.text},
    {Scripts, "EnhhullpercentE", EnhancedOddsE, Integer, kPackedDefaultEnhancedOdds<16>.text},
    {Scripts, "EnhHull", EnhancedHulls, Integer, "-1"},
    {Scripts, "EnhRoles", EnhancedRoles, Integer, edition::op::kDefaultRolesText.text},
    {Scripts, "EnhProductionAvailability", ProductionAvailability, Number,
     edition::op::kDefaultProductionAvailabilityText.text},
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

bool CMissionSettings::AddSaveEnhanced(settings::ProfileWrites& writes) {
    return AddKeys(kSaveKeys, writes);
}
