// QuellmarkEAW's settings on the command line: both editions' rows, then the three eras and
// the one mod-support option it has a checkbox for.
#include "cli/eaw/command_line.h"

#include "cli/edition_rows.h"
#include "editing/eaw/rules.h"
#include "editions/eaw.h"

namespace cli {
namespace {

const std::vector<std::string> kEras = {"Early", "Middle", "Late"};

// The enhanced shiplist flag has no checkbox here: it is kept as it is.
constexpr OptionFlag kFlags[] = {
    {"Force Era Created", &CMissionSettings::GetForceEraCreated,
     &CMissionSettings::SetForceEraCreated},
};

std::vector<std::string> EraNames(const edition::Edition& /*edition*/) {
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

// The edition has no second dialog.
bool LoadNoExtraKeys(CMissionSettings& /*settings*/) {
    return true;
}

bool AddNoExtraKeys(CMissionSettings& /*settings*/, settings::ProfileWrites& /*writes*/) {
    return true;
}

} // namespace

const CommandLineEdition& EawCommandLine() {
    static const CommandLineEdition commandLine = {
        edition::EawEdition(), kRows, editing::eaw::Rules(), &LoadNoExtraKeys, &AddNoExtraKeys,
    };
    return commandLine;
}

} // namespace cli
