// What the command line knows of the program's edition: its settings, the keys its own
// dialogs keep beside the main keys (the enhanced shiplist's), and the rules of its window
// (editing::EditionRules, which the window keeps too). Each edition names its own
// (OpCommandLine, EawCommandLine), and the program's main hands it to the command line,
// which is the same for both.
#pragma once

#include "cli/setting_rows.h"
#include "editing/control_rules.h"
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
    // The rules of the edition's window: what Reset Defaults stores, which changes its
    // controls take.
    const editing::EditionRules& rules;
    // The keys of the edition's second dialog (the enhanced shiplist's), that has them,
    // loaded as that dialog does, and added to a save's writes as it saves them; an edition
    // without them has nothing to do.
    bool (*loadExtraKeys)(CMissionSettings& settings);
    bool (*addExtraKeys)(CMissionSettings& settings, settings::ProfileWrites& writes);
};

// The row of a setting's name, matched as names are (cli::FoldedName), whole; nullptr when
// there is none.
const SettingRow* FindSetting(std::span<const SettingRow> rows, std::string_view name);

} // namespace cli
