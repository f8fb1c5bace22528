// QuellmarkEAW's settings on the command line: both editions' rows, then the three eras and
// the one mod-support option it has a checkbox for.
#include "app/cli/edition_rows.h"
#include "dialogs/eaw/option_defaults.h"
#include "editions/eaw.h"
#include "editions/race_names.h"

namespace cli {
namespace {

const std::vector<std::string> kEras = {"Early", "Middle", "Late"};

// The enhanced shiplist flag has no checkbox here: it is kept as it is.
constexpr OptionFlag kFlags[] = {
    {"Force Era Created", &CMissionSettings::GetForceEraCreated,
     &CMissionSettings::SetForceEraCreated},
};

std::vector<std::string> EraNames() {
    return kEras;
}
Shown ShowEra(const CMissionSettings& settings) {
    return ShownName(kEras, edition::eaw::EraOf(settings.GetEra()));
}
bool SetEra(CMissionSettings& settings, std::string_view text, std::string& reason) {
    return SetByName(kEras, "era", text, reason, [&](int i) { settings.SetEra(i); });
}

constexpr auto kRows = WithSharedRows(std::array<SettingRow, 2>{{
    {"era", "the era of the enemy fleet", &EraNames, &ShowEra, &SetEra},
    FlagRow<kFlags>::Row("the mod-support options that are on"),
}});

} // namespace

const edition::Edition& ProgramEdition() {
    return edition::EawEdition();
}

std::span<const SettingRow> SettingRows() {
    return kRows;
}

const dialogs::EditionResets& EditionOptionResets() {
    return dialogs::eaw::kResets;
}

// The edition's races are those both editions have.
std::string_view RaceNameOf(edition::Race race) {
    return edition::SharedRaceName(race);
}

// The edition has no second dialog.
bool LoadExtraKeys(CMissionSettings& /*settings*/) {
    return true;
}

bool AddExtraKeys(CMissionSettings& /*settings*/, settings::ProfileWrites& /*writes*/) {
    return true;
}

void CheckEditionRules(const CMissionSettings& /*before*/, const CMissionSettings& /*after*/,
                       std::vector<std::string>& /*refusals*/) {}

bool HullTableInUse(const CMissionSettings& /*settings*/) {
    return true;
}

} // namespace cli
