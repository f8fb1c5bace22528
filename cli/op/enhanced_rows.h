// QuellmarkOP's enhanced shiplist settings on the command line, as the enhanced shiplist
// dialog shows and stores them: its hull classes, their odds (packed, and each class's by
// name), the ship roles and the production availability.
#pragma once

#include "cli/class_odds_rows.h"
#include "cli/odds_about.h"
#include "cli/setting_rows.h"
#include "editions/op_enhanced_shiplist.h"

#include <array>

namespace cli::op {

Shown ShowEnhancedHulls(const CMissionSettings& settings);
bool SetEnhancedHulls(CMissionSettings& settings, std::string_view text, std::string& reason);
std::vector<std::string> EnhancedHullNames(const edition::Edition& edition);
Shown ShowRoles(const CMissionSettings& settings);
bool SetRoles(CMissionSettings& settings, std::string_view text, std::string& reason);
std::vector<std::string> RoleNames(const edition::Edition& edition);
Shown ShowAvailability(const CMissionSettings& settings);
bool SetAvailability(CMissionSettings& settings, std::string_view text, std::string& reason);
std::vector<std::string> AvailabilityNames(const edition::Edition& edition);

// The odds of the enhanced indexes `First` to `First` + 3.
template <int First> Shown ShowEnhancedOdds(const CMissionSettings& settings);
template <int First>
bool SetEnhancedOdds(CMissionSettings& settings, std::string_view text, std::string& reason);

template <int First>
inline constexpr AboutText kEnhancedOddsAbout = OddsAbout(edition::op::kEnhancedHullClasses, First);

inline constexpr std::array<SettingRow, 8> kEnhancedRows = {{
    {"EnhHull", "the enhanced shiplist's hull classes in use", &EnhancedHullNames,
     &ShowEnhancedHulls, &SetEnhancedHulls, true},
    {"EnhhullpercentA", kEnhancedOddsAbout<0>.text, nullptr, &ShowEnhancedOdds<0>,
     &SetEnhancedOdds<0>, true},
    {"EnhhullpercentB", kEnhancedOddsAbout<4>.text, nullptr, &ShowEnhancedOdds<4>,
     &SetEnhancedOdds<4>, true},
    {"EnhhullpercentC", kEnhancedOddsAbout<8>.text, nullptr, &ShowEnhancedOdds<8>,
     &SetEnhancedOdds<8>, true},
    {"EnhhullpercentD", kEnhancedOddsAbout<12>.text, nullptr, &ShowEnhancedOdds<12>,
     &SetEnhancedOdds<12>, true},
    {"EnhhullpercentE", kEnhancedOddsAbout<16>.text, nullptr, &ShowEnhancedOdds<16>,
     &SetEnhancedOdds<16>, true},
    {"EnhRoles", "the ship roles in use", &RoleNames, &ShowRoles, &SetRoles, true},
    {"EnhProductionAvailability", "the ships produced", &AvailabilityNames, &ShowAvailability,
     &SetAvailability, true},
}};

// The odds of each of its hull classes by name, as its dialog names them beside their fields.
inline constexpr auto kEnhancedOddsRows =
    ClassOddsRows<edition::op::kEnhancedHullClasses, &CMissionSettings::GetEnhHullOdds,
                  &CMissionSettings::SetEnhHullOdds>(
        "enhancedOdds", "the odds of one of the enhanced shiplist's hull classes, in percent",
        true);

} // namespace cli::op
