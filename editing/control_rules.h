// Which values the main dialogs' controls let change, once for the window and the command
// line: an odds field takes input while its class is ticked and the hull table is in use;
// the monster's while the monster is ticked in the "Mixed" mode; the hull classes while the
// hull table is in use; and a race mode needs a race. The window enables its controls by
// these rules; the command line refuses a change the window could not have made.
#pragma once

#include "editing/reset_defaults.h"
#include "settings/mission_settings.h"

#include <string>
#include <vector>

namespace editing {

// A hull class's odds field takes input while its class is ticked and the hull table is in
// use (the OP dialog's enhanced shiplist option puts it out of use).
constexpr bool HullOddsAvailable(bool classTicked, bool hullTableInUse) {
    return classTicked && hullTableInUse;
}

// The monster's odds field takes input while the monster is ticked in the "Mixed" mode.
constexpr bool MonsterOddsAvailable(bool monsterTicked, bool mixedMode) {
    return monsterTicked && mixedMode;
}

// What an edition's window adds to the rules both keep.
struct EditionRules {
    // What Reset Defaults puts into the edition's own settings.
    const EditionResets& resets;
    // Whether the hull table is in use, so that its classes and odds can be changed.
    bool (*hullTableInUse)(const CMissionSettings& settings);
    // A line for each value of the edition's own controls changed from `before` to `after`
    // where its window would not let it change.
    void (*checkOwnRules)(const CMissionSettings& before, const CMissionSettings& after,
                          std::vector<std::string>& refusals);
};

// A line for each change from `before` to `after` that no control of the window the
// changes leave takes, and one when the race mode in use has no race. `after`'s edition gives
// the races.
void CheckChanges(const EditionRules& rules, const CMissionSettings& before,
                  const CMissionSettings& after, std::vector<std::string>& refusals);

} // namespace editing
