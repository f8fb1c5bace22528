// The settings the command line names: each by its key in scripts.ini or sfc.ini, or, for
// the odds of one hull class, by the class's name in a group ("odds.Frigate"), with how
// its value is shown (as the main dialog shows it) and how a typed value is checked and
// stored in the settings record. Each edition has its rows (CommandLineEdition); the rows
// both editions share are here.
#pragma once

#include "cli/odds_about.h"
#include "editing/control_rules.h"
#include "editions/edition.h"
#include "editions/hull_classes.h"
#include "editions/hull_odds.h"
#include "settings/mission_settings.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// A value as shown: a number, a name, or a list of either.
struct Shown {
    enum class Kind { Number, Name, Numbers, Names };
    Kind kind;
    std::vector<std::string> items;
};

struct SettingRow {
    const char* key;   // in a group, the member's name (a hull class's)
    const char* about; // its values, in a sentence, for the help and the manual page
    // The names its value may hold in `edition`, for the help and the completion (none for
    // numbers).
    std::vector<std::string> (*names)(const edition::Edition& edition);
    Shown (*show)(const CMissionSettings& settings);
    // Stores `text` in `settings`; false, with the reason and `settings` unchanged, when the
    // dialog could not have stored it.
    bool (*set)(CMissionSettings& settings, std::string_view text, std::string& reason);
    // Kept by the enhanced shiplist dialog: loaded and saved with the enhanced keys.
    bool enhanced = false;
    // The group the row is a member of, or nullptr: a member is named "<group>.<key>"
    // ("odds.Frigate"), and the JSON holds a group's members as one object.
    const char* group = nullptr;
};

// The name a setting goes by: its key, or in a group "<group>.<key>".
std::string SettingName(const SettingRow& row);

// Whether both rows are members of one group.
bool InSameGroup(const SettingRow& a, const SettingRow& b);

// The rows both editions share.
Shown ShowMultiplier(const CMissionSettings& settings);
bool SetMultiplier(CMissionSettings& settings, std::string_view text, std::string& reason);
std::vector<std::string> AiLevelNames(const edition::Edition& edition);
Shown ShowAiLevel(const CMissionSettings& settings);
bool SetAiLevel(CMissionSettings& settings, std::string_view text, std::string& reason);
std::vector<std::string> RaceModeNames(const edition::Edition& edition);
Shown ShowRaceMode(const CMissionSettings& settings);
bool SetRaceMode(CMissionSettings& settings, std::string_view text, std::string& reason);
std::vector<std::string> RaceNames(const edition::Edition& edition);
Shown ShowSingleRaces(const CMissionSettings& settings);
bool SetSingleRaces(CMissionSettings& settings, std::string_view text, std::string& reason);
Shown ShowMixedRaces(const CMissionSettings& settings);
bool SetMixedRaces(CMissionSettings& settings, std::string_view text, std::string& reason);
std::vector<std::string> HullNames(const edition::Edition& edition);
Shown ShowHulls(const CMissionSettings& settings);
bool SetHulls(CMissionSettings& settings, std::string_view text, std::string& reason);
Shown ShowOddsA(const CMissionSettings& settings);
bool SetOddsA(CMissionSettings& settings, std::string_view text, std::string& reason);
Shown ShowOddsB(const CMissionSettings& settings);
bool SetOddsB(CMissionSettings& settings, std::string_view text, std::string& reason);
Shown ShowOddsC(const CMissionSettings& settings);
bool SetOddsC(CMissionSettings& settings, std::string_view text, std::string& reason);

inline constexpr SettingRow kMultiplierRow = {
    "multiplier", "the difficulty multiplier, 0.5 to 3 in steps of 0.01", nullptr, &ShowMultiplier,
    &SetMultiplier};
inline constexpr SettingRow kAiLevelRow = {"UIType", "the AI level", &AiLevelNames, &ShowAiLevel,
                                           &SetAiLevel};
inline constexpr SettingRow kRaceModeRow = {"type", "the race mode", &RaceModeNames, &ShowRaceMode,
                                            &SetRaceMode};
inline constexpr SettingRow kSingleRacesRow = {"rrace", "the races of the Single mode", &RaceNames,
                                               &ShowSingleRaces, &SetSingleRaces};
inline constexpr SettingRow kMixedRacesRow = {"srace", "the races of the Mixed mode", &RaceNames,
                                              &ShowMixedRaces, &SetMixedRaces};
inline constexpr SettingRow kHullsRow = {"hull", "the hull classes in use", &HullNames, &ShowHulls,
                                         &SetHulls};
inline constexpr AboutText kOddsAAbout = OddsAbout(edition::kHullClasses, 0);
inline constexpr AboutText kOddsBAbout = OddsAbout(edition::kHullClasses, 4);
inline constexpr AboutText kOddsCAbout =
    OddsAbout(edition::kHullClasses, 8, edition::kMonsterOddsIndex, "the monster");
inline constexpr SettingRow kOddsARow = {"hullpercentA", kOddsAAbout.text, nullptr, &ShowOddsA,
                                         &SetOddsA};
inline constexpr SettingRow kOddsBRow = {"hullpercentB", kOddsBAbout.text, nullptr, &ShowOddsB,
                                         &SetOddsB};
inline constexpr SettingRow kOddsCRow = {"hullpercentC", kOddsCAbout.text, nullptr, &ShowOddsC,
                                         &SetOddsC};

} // namespace cli
