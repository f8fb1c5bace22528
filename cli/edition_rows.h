// What each edition's settings rows are made of: the rows both share (with the odds of each
// hull class by name), a setting chosen by name from a list (an era), and a set of
// mod-support options that are on or off.
#pragma once

#include "cli/class_odds_rows.h"
#include "cli/command_line_edition.h"
#include "cli/setting_rows.h"
#include "cli/value_text.h"
#include "editions/hull_classes.h"
#include "editions/hull_odds.h"
#include "editions/race_names.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

inline Shown ShownName(const std::vector<std::string>& names, int index) {
    return {Shown::Kind::Name, {names[static_cast<std::size_t>(index)]}};
}

template <class Store>
bool SetByName(const std::vector<std::string>& names, std::string_view what, std::string_view text,
               std::string& reason, Store store) {
    const std::optional<std::size_t> index = NameIndex(names, text, what, reason);
    if (index) {
        store(static_cast<int>(*index));
    }
    return index.has_value();
}

// A mod-support option and its accessors in the record.
struct OptionFlag {
    const char* name;
    bool (CMissionSettings::*get)() const;
    void (CMissionSettings::*set)(bool);
};

inline std::vector<std::string> OptionFlagNames(std::span<const OptionFlag> flags) {
    std::vector<std::string> names;
    for (const OptionFlag& flag : flags) {
        names.emplace_back(flag.name);
    }
    return names;
}

inline Shown ShownFlags(std::span<const OptionFlag> flags, const CMissionSettings& settings) {
    Shown shown{Shown::Kind::Names, {}};
    for (const OptionFlag& flag : flags) {
        if ((settings.*flag.get)()) {
            shown.items.emplace_back(flag.name);
        }
    }
    return shown;
}

// The options named are on, the edition's others off; the bits no option owns stay.
inline bool SetOptionFlags(std::span<const OptionFlag> flags, CMissionSettings& settings,
                           std::string_view text, std::string& reason) {
    const std::vector<std::string> names = OptionFlagNames(flags);
    std::vector<bool> on(flags.size(), false);
    for (std::string_view item : ListItems(text)) {
        const std::optional<std::size_t> index = NameIndex(names, item, "option", reason);
        if (!index) {
            return false;
        }
        on[*index] = true;
    }
    for (std::size_t i = 0; i < flags.size(); ++i) {
        (settings.*flags[i].set)(on[i]);
    }
    return true;
}

// The ModSupport row of an edition's options.
template <const auto& Flags> struct FlagRow {
    static std::vector<std::string> Names(const edition::Edition&) {
        return OptionFlagNames(Flags);
    }
    static Shown Show(const CMissionSettings& settings) { return ShownFlags(Flags, settings); }
    static bool Set(CMissionSettings& settings, std::string_view text, std::string& reason) {
        return SetOptionFlags(Flags, settings, text, reason);
    }
    static constexpr SettingRow Row(const char* about) {
        return {"ModSupport", about, &Names, &Show, &Set};
    }
};

template <std::size_t N, std::size_t M>
constexpr std::array<SettingRow, N + M> Concat(const std::array<SettingRow, N>& first,
                                               const std::array<SettingRow, M>& second) {
    std::array<SettingRow, N + M> all{};
    std::size_t at = 0;
    for (const SettingRow& row : first) {
        all[at++] = row;
    }
    for (const SettingRow& row : second) {
        all[at++] = row;
    }
    return all;
}

// The odds of each hull class and of the monster by name, after the packed keys that hold
// them.
inline constexpr char kClassOddsAbout[] = "the odds of one hull class, or the monster's, in "
                                          "percent";
inline constexpr std::array<SettingRow, 1> kMonsterOddsRow = {{
    {edition::SharedRaceName(edition::Race::Monster).data(), kClassOddsAbout, nullptr,
     &ShowOddsAt<edition::kMonsterOddsIndex, &CMissionSettings::GetHullOdds>,
     &SetOddsAt<edition::kMonsterOddsIndex, &CMissionSettings::SetHullOdds>, false, "odds"},
}};
inline constexpr auto kClassOddsRows =
    Concat(ClassOddsRows<edition::kHullClasses, &CMissionSettings::GetHullOdds,
                         &CMissionSettings::SetHullOdds>("odds", kClassOddsAbout, false),
           kMonsterOddsRow);

// The rows both editions share, then the edition's own.
inline constexpr auto kSharedRows = Concat(
    std::array<SettingRow, 9>{
        kMultiplierRow,
        kAiLevelRow,
        kRaceModeRow,
        kSingleRacesRow,
        kMixedRacesRow,
        kHullsRow,
        kOddsARow,
        kOddsBRow,
        kOddsCRow,
    },
    kClassOddsRows);

template <std::size_t N>
constexpr std::array<SettingRow, kSharedRows.size() + N>
WithSharedRows(const std::array<SettingRow, N>& own) {
    return Concat(kSharedRows, own);
}

} // namespace cli
