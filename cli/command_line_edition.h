// What the command line knows of the program's edition: its settings, and what its own
// dialogs keep beside the main keys (the enhanced shiplist's keys and rules, the options and
// eras Reset Defaults puts back). Each edition names its own (OpCommandLine, EawCommandLine),
// and the program's main hands it to the command line, which is the same for both.
#pragma once

#include "cli/setting_rows.h"
#include "dialogs/main_dlg_defaults.h"
#include "editions/edition.h"
#include "settings/mission_settings.h"
#include "settings/profile_writes.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct CommandLineEdition {
    const edition::Edition& edition;
    // The program's settings, in the order --show prints them.
    std::span<const SettingRow> rows;
    // What Reset Defaults stores for the edition's own options and era.
    const dialogs::EditionResets& resets;
    // The keys of the edition's second dialog (the enhanced shiplist's), that has them,
    // loaded as that dialog does, and added to a save's writes as it saves them; an edition
    // without them has nothing to do.
    bool (*loadExtraKeys)(CMissionSettings& settings);
    bool (*addExtraKeys)(CMissionSettings& settings, settings::ProfileWrites& writes);
    // What the edition's own controls say of the changes from `before` to `after`: a line
    // for each value changed where the window would not let it change.
    void (*checkEditionRules)(const CMissionSettings& before, const CMissionSettings& after,
                              std::vector<std::string>& refusals);
    // Whether the hull table is in use, so that its classes and odds can be changed (the OP
    // dialog gives it up to the enhanced shiplist settings).
    bool (*hullTableInUse)(const CMissionSettings& settings);
};

// The row of a key, matched without regard to case; nullptr when there is none.
const SettingRow* FindSetting(std::span<const SettingRow> rows, std::string_view key);

} // namespace cli
