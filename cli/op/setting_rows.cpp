// QuellmarkOP's settings on the command line: both editions' rows, then the era, the late
// years and the four mod-support options.
#include "cli/op/command_line.h"

#include "cli/edition_rows.h"
#include "cli/op/enhanced_rows.h"
#include "editing/control_rules.h"
#include "editing/op/rules.h"
#include "editions/op.h"

namespace cli {
namespace {

// The radio buttons' captions, by the value each stands for.
const std::vector<std::string> kEras = {"Early", "Middle", "Late", "Advanced", "Use Game's"};
// The order counts: a caption's position is the value it stands for, so "Late Era" is 2 and
// "Advanced Era" is 3.
const std::vector<std::string> kLateYears = {"None", "Generate", "Late Era", "Advanced Era"};

// Each caption is paired with the getter and setter of its own flag. The array is a template
// argument of FlagRow below, which is why it must be a constant with a fixed address.
constexpr OptionFlag kFlags[] = {
    {"X1 Odds Boost", &CMissionSettings::GetX1OddsBoost, &CMissionSettings::SetX1OddsBoost},
    {"Fighter Loadouts", &CMissionSettings::GetFighterLoadouts,
     &CMissionSettings::SetFighterLoadouts},
    {"Enhanced Shiplist", &CMissionSettings::GetEnhancedShiplist,
     &CMissionSettings::SetEnhancedShiplist},
    {"Force Era Created", &CMissionSettings::GetForceEraCreated,
     &CMissionSettings::SetForceEraCreated},
};

std::vector<std::string> EraNames(const edition::Edition& /*edition*/) {
    return kEras;
}
Shown ShowEra(const CMissionSettings& settings) {
    // The stored value goes through EraOf before it picks a caption, whereas SetEra stores the
    // chosen number directly.
    return ShownName(kEras, edition::op::EraOf(settings.GetEra()));
}
bool SetEra(CMissionSettings& settings, std::string_view text, std::string& reason) {
    return SetByName(kEras, "era", text, reason, [&](int i) { settings.SetEra(i); });
}

std::vector<std::string> LateYearsNames(const edition::Edition& /*edition*/) {
    return kLateYears;
}
Shown ShowLateYears(const CMissionSettings& settings) {
    return ShownName(kLateYears, edition::op::LateYearsOf(settings.GetX1EraSettings()));
}
bool SetLateYears(CMissionSettings& settings, std::string_view text, std::string& reason) {
    return SetByName(kLateYears, "late years treatment", text, reason,
                     [&](int i) { settings.SetX1EraSettings(i); });
}

// The two choices have functions of their own here; the four flags share one row, made from
// kFlags.
constexpr std::array<SettingRow, 3> kOwnRows = {{
    {"era", "the era of the enemy fleet", &EraNames, &ShowEra, &SetEra},
    {"X1EraSettings", "what becomes of the ships of the late years", &LateYearsNames,
     &ShowLateYears, &SetLateYears},
    FlagRow<kFlags>::Row("the mod-support options that are on"),
}};
// The order of joining is the order of the rows: the three above, the eight of kEnhancedRows, then
// the odds by class name. Rows of one group must stay next to each other, because SettingEntries
// gathers a group only from neighbouring rows.
constexpr auto kRows =
    WithSharedRows(Concat(Concat(kOwnRows, op::kEnhancedRows), op::kEnhancedOddsRows));

// A plain function around the member function, so that its address can stand in the edition's
// table.
bool LoadEnhancedKeys(CMissionSettings& settings) {
    return settings.LoadEnhanced();
}

// Hands on the caller's writes and returns the result unchanged, so the caller learns of a
// failure.
bool AddEnhancedKeys(CMissionSettings& settings, settings::ProfileWrites& writes) {
    return settings.AddSaveEnhanced(writes);
}

} // namespace

const CommandLineEdition& OpCommandLine() {
    // Built at the first call and kept until the program ends, so the reference returned stays
    // valid. OpEdition and Rules are thus called on first use, not during the start-up of static
    // objects.
    static const CommandLineEdition commandLine = {
        edition::OpEdition(), kRows, editing::op::Rules(), &LoadEnhancedKeys, &AddEnhancedKeys,
    };
    return commandLine;
}

} // namespace cli
