// QuellmarkOP's settings on the command line: both editions' rows, then the era, the late
// years and the four mod-support options.
#include "cli/op/command_line.h"

#include "cli/edition_rows.h"
#include "cli/op/enhanced_rows.h"
#include "dialogs/main_dlg_defaults.h"
#include "dialogs/op/enhanced_shiplist_rows.h"
#include "dialogs/op/option_defaults.h"
#include "editions/op.h"

namespace cli {
namespace {

// The radio buttons' captions, by the value each stands for.
const std::vector<std::string> kEras = {"Early", "Middle", "Late", "Advanced", "Use Game's"};
const std::vector<std::string> kLateYears = {"None", "Generate", "Late Era", "Advanced Era"};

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

constexpr std::array<SettingRow, 3> kOwnRows = {{
    {"era", "the era of the enemy fleet", &EraNames, &ShowEra, &SetEra},
    {"X1EraSettings", "what becomes of the ships of the late years", &LateYearsNames,
     &ShowLateYears, &SetLateYears},
    FlagRow<kFlags>::Row("the mod-support options that are on"),
}};
constexpr auto kRows = WithSharedRows(Concat(kOwnRows, op::kEnhancedRows));

bool LoadEnhancedKeys(CMissionSettings& settings) {
    return settings.LoadEnhanced();
}

bool AddEnhancedKeys(CMissionSettings& settings, settings::ProfileWrites& writes) {
    return settings.AddSaveEnhanced(writes);
}

// The enhanced shiplist dialog opens only with its option on, and each class's odds field
// takes input while the class is ticked.
void CheckEnhancedRules(const CMissionSettings& before, const CMissionSettings& after,
                        std::vector<std::string>& refusals) {
    for (const SettingRow& row : op::kEnhancedRows) {
        if (!after.GetEnhancedShiplist() && row.show(before).items != row.show(after).items) {
            refusals.push_back(std::string(row.key) +
                               ": the enhanced shiplist settings change only while the Enhanced "
                               "Shiplist option is on (ModSupport)");
        }
    }
    for (const dialogs::op::EnhancedHullRow& hull : dialogs::op::kEnhancedHullRows) {
        if (before.GetEnhHullOdds(hull.oddsIndex) != after.GetEnhHullOdds(hull.oddsIndex) &&
            !dialogs::HullOddsAvailable(after.IsEnhHullSet(hull.bit), true)) {
            refusals.push_back(std::string("the odds of ") + hull.label +
                               " cannot change while it is not in EnhHull");
        }
    }
}

bool HullTableWithoutEnhancedShiplist(const CMissionSettings& settings) {
    return !settings.GetEnhancedShiplist();
}

} // namespace

const CommandLineEdition& OpCommandLine() {
    static const CommandLineEdition commandLine = {
        edition::OpEdition(),
        kRows,
        dialogs::op::kResets,
        &LoadEnhancedKeys,
        &AddEnhancedKeys,
        &CheckEnhancedRules,
        &HullTableWithoutEnhancedShiplist,
    };
    return commandLine;
}

} // namespace cli
