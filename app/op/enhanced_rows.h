// QuellmarkOP's enhanced shiplist settings on the command line, as the enhanced shiplist
// dialog shows and stores them: its hull classes, their odds, the ship roles and the
// production availability.
#pragma once

#include "app/cli/setting_rows.h"

#include <array>

namespace cli::op {

Shown ShowEnhancedHulls(const CMissionSettings& settings);
bool SetEnhancedHulls(CMissionSettings& settings, std::string_view text, std::string& reason);
std::vector<std::string> EnhancedHullNames();
Shown ShowRoles(const CMissionSettings& settings);
bool SetRoles(CMissionSettings& settings, std::string_view text, std::string& reason);
std::vector<std::string> RoleNames();
Shown ShowAvailability(const CMissionSettings& settings);
bool SetAvailability(CMissionSettings& settings, std::string_view text, std::string& reason);
std::vector<std::string> AvailabilityNames();

// The odds of the enhanced indexes `First` to `First` + 3.
template <int First> Shown ShowEnhancedOdds(const CMissionSettings& settings);
template <int First>
bool SetEnhancedOdds(CMissionSettings& settings, std::string_view text, std::string& reason);

inline constexpr std::array<SettingRow, 8> kEnhancedRows = {{
    {"EnhHull", "the enhanced shiplist's hull classes in use", &EnhancedHullNames,
     &ShowEnhancedHulls, &SetEnhancedHulls, true},
    {"EnhhullpercentA",
     "the odds of Small Auxiliary, Large Auxiliary, Heavy Auxiliary and Light "
     "Tug",
     nullptr, &ShowEnhancedOdds<0>, &SetEnhancedOdds<0>, true},
    {"EnhhullpercentB", "the odds of Tug, New Tug, Frigate and Destroyer", nullptr,
     &ShowEnhancedOdds<4>, &SetEnhancedOdds<4>, true},
    {"EnhhullpercentC",
     "the odds of War Destroyer, Light Cruiser, War Cruiser and Heavy War "
     "Destroyer",
     nullptr, &ShowEnhancedOdds<8>, &SetEnhancedOdds<8>, true},
    {"EnhhullpercentD",
     "the odds of Medium Cruiser, Heavy Cruiser, New Heavy Cruiser and Heavy "
     "BattleCruiser",
     nullptr, &ShowEnhancedOdds<12>, &SetEnhancedOdds<12>, true},
    {"EnhhullpercentE", "the odds of Monitor, Dreadnought, Heavy Dreadnought and Battleship",
     nullptr, &ShowEnhancedOdds<16>, &SetEnhancedOdds<16>, true},
    {"EnhRoles", "the ship roles in use", &RoleNames, &ShowRoles, &SetRoles, true},
    {"EnhProductionAvailability", "the ships produced", &AvailabilityNames, &ShowAvailability,
     &SetAvailability, true},
}};

} // namespace cli::op
