// The settings both editions have: the multiplier, the AI level, the race mode and its two
// race sets, the hull classes and their odds.
#include "cli/command_line_edition.h"
#include "cli/quoted_text.h"
#include "cli/setting_rows.h"
#include "cli/value_text.h"
#include "editing/slider_mapping.h"
#include "editions/hull_classes.h"
#include "editions/race_names.h"
#include "ui/data_exchange.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace cli {
namespace {

// The texts of the dialog's lists: the AI levels by index, the race modes by type.
const std::vector<std::string> kAiLevels = {"Captain", "Commodore", "Admiral"};
// The order matters in both lists: SetAiLevel and SetRaceMode store a name's position as the
// setting's value, so moving a name would change what a stored number means.
const std::vector<std::string> kRaceModes = {"Single", "Mixed"};

// The hull classes both editions have, by the names of their checkboxes.
std::vector<std::string> HullClassNames() {
    // One name for each class, in the table's order, so that SetHulls can use a name's position as
    // an index into kHullClasses.
    std::vector<std::string> names;
    for (const edition::HullClass& hull : edition::kHullClasses) {
        names.emplace_back(hull.name);
    }
    return names;
}

Shown Name(std::string name) {
    return {Shown::Kind::Name, {std::move(name)}};
}

// Runs `change` on the race set of `type`'s mode, then gives the record its type back.
template <class Change> void OnRaceSet(CMissionSettings& settings, int type, Change change) {
    // The race calls on the record work on the set its current type selects, so the type is
    // switched for the length of `change`. Without the last step, editing a race set would also
    // change the race mode.
    const std::int32_t kept = settings.GetTypeWord();
    settings.SetType(type);
    change();
    settings.SetType(kept);
}

Shown ShowRaces(const CMissionSettings& settings, int type) {
    // The type is switched on a copy, as the caller's record is const. The names come out in the
    // edition's order, whatever order they were typed in.
    CMissionSettings copy = settings;
    copy.SetType(type);
    Shown shown{Shown::Kind::Names, {}};
    for (const edition::RaceBit& race : settings.EditionRaces()) {
        if (copy.IsRaceSet(race.bit)) {
            shown.items.emplace_back(edition::RaceNameOf(*settings.GetEdition(), race.race));
        }
    }
    return shown;
}

// The dialog keeps only the races it has checkboxes for: the set becomes exactly these.
bool SetRaces(CMissionSettings& settings, int type, std::string_view text, std::string& reason) {
    const edition::Edition* edition = settings.GetEdition();
    if (edition == nullptr) {
        reason = "no edition holds these races";
        return false;
    }
    const std::vector<std::string> names = RaceNames(*edition);
    // The bits are gathered before the record is touched, so a wrong name late in the list leaves
    // the old set whole.
    std::vector<int> bits;
    for (std::string_view item : ListItems(text)) {
        const std::optional<std::size_t> index = NameIndex(names, item, "race", reason);
        if (!index) {
            return false;
        }
        // RaceNames gives one name for each entry of `races`, in the same order, so the index
        // found among the names fits the table.
        bits.push_back(edition->races[*index].bit);
    }
    // The old set is cleared first, so a race that was not named drops out; a text without items
    // leaves the set empty.
    OnRaceSet(settings, type, [&] {
        settings.ClearRaces();
        for (int bit : bits) {
            settings.SetRace(bit);
        }
    });
    return true;
}

// The odds of `count` indexes from `first` on, as the odds fields show them.
Shown ShowOdds(const CMissionSettings& settings, int first, int count) {
    Shown shown{Shown::Kind::Numbers, {}};
    // The range is half open: first 8 and count 3 read the indexes 8, 9 and 10.
    for (int i = first; i < first + count; ++i) {
        shown.items.push_back(std::to_string(settings.GetHullOdds(i)));
    }
    return shown;
}

bool SetOdds(CMissionSettings& settings, int first, int count, std::string_view text,
             std::string& reason) {
    // The whole list is read before anything is stored, and a refused list changes no odds. With
    // first 4, the list's items 0 to 3 go to the indexes 4 to 7.
    const auto odds = PercentList(text, static_cast<std::size_t>(count), reason);
    if (odds) {
        for (int i = 0; i < count; ++i) {
            settings.SetHullOdds(first + i, (*odds)[static_cast<std::size_t>(i)]);
        }
    }
    return odds.has_value();
}

} // namespace

Shown ShowMultiplier(const CMissionSettings& settings) {
    return {Shown::Kind::Number,
            {FloatFieldText(editing::ShownMultiplier(settings.GetMultiplier()))}};
}

// Only the slider sets the multiplier: a number it can reach, stored as the slider makes it.
bool SetMultiplier(CMissionSettings& settings, std::string_view text, std::string& reason) {
    // The fixed format takes no exponent: reading "1e0" stops at the "e".
    double number = 0;
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
    // The number must take up the whole text, so "1.5x" is refused. The test for an empty text has
    // to come before front(), which needs a character. The first character is checked because
    // from_chars also reads words such as "inf" and "nan".
    const bool whole = ec == std::errc() && end == text.data() + text.size() && !text.empty() &&
                       (text.front() == '-' || text.front() == '.' ||
                        (text.front() >= '0' && text.front() <= '9'));
    const std::optional<int> position =
        whole ? editing::ExactPositionOf(number) : std::optional<int>();
    if (!position) {
        reason = "the multiplier is a number from " + FloatFieldText(editing::kMultiplierMin) +
                 " to " + FloatFieldText(editing::kMultiplierMax) + " in steps of " +
                 FloatFieldText(editing::kLineStep) + ", not " + Quoted(text);
        return false;
    }
    settings.SetMultiplier(editing::MultiplierAt(*position));
    return true;
}

std::vector<std::string> AiLevelNames(const edition::Edition& /*edition*/) {
    return kAiLevels;
}

// A stored level the list does not hold selects nothing: it shows as an empty name.
Shown ShowAiLevel(const CMissionSettings& settings) {
    // The level is tested for a negative value before the cast, which would turn -1 into a huge
    // index. Level 2 shows "Admiral"; level 3 is past the end of the list.
    const std::int32_t level = settings.GetUIType();
    return Name(level >= 0 && static_cast<std::size_t>(level) < kAiLevels.size()
                    ? kAiLevels[static_cast<std::size_t>(level)]
                    : "");
}

bool SetAiLevel(CMissionSettings& settings, std::string_view text, std::string& reason) {
    // On a name that is not found, NameIndex has filled in the reason and the level stays as it
    // was.
    const std::optional<std::size_t> index = NameIndex(kAiLevels, text, "AI level", reason);
    if (index) {
        settings.SetUIType(static_cast<std::int32_t>(*index));
    }
    return index.has_value();
}

std::vector<std::string> RaceModeNames(const edition::Edition& /*edition*/) {
    return kRaceModes;
}

Shown ShowRaceMode(const CMissionSettings& settings) {
    // Any type other than 0 shows as "Mixed", so a stored 5 cannot index past the two names.
    return Name(kRaceModes[settings.GetType() != 0 ? 1 : 0]);
}

bool SetRaceMode(CMissionSettings& settings, std::string_view text, std::string& reason) {
    const std::optional<std::size_t> index = NameIndex(kRaceModes, text, "race mode", reason);
    if (index) {
        settings.SetType(static_cast<std::int32_t>(*index));
    }
    return index.has_value();
}

std::vector<std::string> RaceNames(const edition::Edition& edition) {
    // No race is skipped: SetRaces relies on each name standing at its race's index.
    std::vector<std::string> names;
    for (const edition::RaceBit& race : edition.races) {
        names.emplace_back(edition::RaceNameOf(edition, race.race));
    }
    return names;
}

// The numbers 0 and 1 passed by these four functions are the positions of the modes in kRaceModes.
// Each set can be shown or changed whichever mode is in force.
Shown ShowSingleRaces(const CMissionSettings& settings) {
    return ShowRaces(settings, 0);
}

bool SetSingleRaces(CMissionSettings& settings, std::string_view text, std::string& reason) {
    return SetRaces(settings, 0, text, reason);
}

Shown ShowMixedRaces(const CMissionSettings& settings) {
    return ShowRaces(settings, 1);
}

bool SetMixedRaces(CMissionSettings& settings, std::string_view text, std::string& reason) {
    return SetRaces(settings, 1, text, reason);
}

std::vector<std::string> HullNames(const edition::Edition& /*edition*/) {
    return HullClassNames();
}

Shown ShowHulls(const CMissionSettings& settings) {
    Shown shown{Shown::Kind::Names, {}};
    for (const edition::HullClass& hull : edition::kHullClasses) {
        if (settings.IsHullSet(hull.bit)) {
            shown.items.emplace_back(hull.name);
        }
    }
    return shown;
}

// As OK stores the checkboxes: exactly the classes named.
bool SetHulls(CMissionSettings& settings, std::string_view text, std::string& reason) {
    // As in SetRaces, every name is looked up before ClearHulls, so a refusal keeps the old
    // classes. The hull classes do not hang on the race mode, so no type is switched here.
    const std::vector<std::string> names = HullClassNames();
    std::vector<int> bits;
    for (std::string_view item : ListItems(text)) {
        const std::optional<std::size_t> index = NameIndex(names, item, "hull class", reason);
        if (!index) {
            return false;
        }
        bits.push_back(edition::kHullClasses[*index].bit);
    }
    settings.ClearHulls();
    for (int bit : bits) {
        settings.SetHull(bit);
    }
    return true;
}

Shown ShowOddsA(const CMissionSettings& settings) {
    // The first indexes 0, 4 and 8 of the three odds rows must agree with those given to OddsAbout
    // in the header, or the help would describe other classes than the row sets.
    return ShowOdds(settings, 0, 4);
}
bool SetOddsA(CMissionSettings& settings, std::string_view text, std::string& reason) {
    return SetOdds(settings, 0, 4, text, reason);
}
Shown ShowOddsB(const CMissionSettings& settings) {
    return ShowOdds(settings, 4, 4);
}
bool SetOddsB(CMissionSettings& settings, std::string_view text, std::string& reason) {
    return SetOdds(settings, 4, 4, text, reason);
}
// Index 11 belongs to nothing: the file always gets 0 for it.
Shown ShowOddsC(const CMissionSettings& settings) {
    return ShowOdds(settings, 8, 3);
}
bool SetOddsC(CMissionSettings& settings, std::string_view text, std::string& reason) {
    // The count of 3 keeps to the indexes 8 to 10, so a typed list never reaches index 11.
    return SetOdds(settings, 8, 3, text, reason);
}

std::string SettingName(const SettingRow& row) {
    return row.group != nullptr ? std::string(row.group) + "." + row.key : std::string(row.key);
}

bool InSameGroup(const SettingRow& a, const SettingRow& b) {
    // Making one side a string_view compares the characters; two plain pointers would compare
    // addresses. The null tests come first because a string_view cannot be made from nullptr. Two
    // rows without a group do not count as sharing one.
    return a.group != nullptr && b.group != nullptr && std::string_view(a.group) == b.group;
}

const SettingRow* FindSetting(std::span<const SettingRow> rows, std::string_view name) {
    // Both sides are folded the same way before they are compared. The full name is matched, so a
    // group's member is found as "odds.Frigate" and not by its key alone.
    const std::string folded = FoldedName(name);
    for (const SettingRow& row : rows) {
        // A name that folds to nothing matches no row. The first match wins, and the pointer
        // returned refers to the caller's `rows`, so it is good for as long as they are.
        if (!folded.empty() && FoldedName(SettingName(row)) == folded) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace cli
