/*
 * Stores the defaults both editions share, then walks the edition's own tables, calling the
 * record's setters through member pointers.
 */
#include "editing/reset_defaults.h"

#include "editions/hull_classes.h"
#include "editions/hull_odds.h"

namespace editing {

void ResetDefaults(CMissionSettings& settings, const EditionResets& own) {
    settings.SetMultiplier(kResetMultiplier);
    settings.SetUIType(kResetAiIntelligence);
    // Stored before the races, since the race calls name no mode and the record keeps two race
    // sets.
    settings.SetType(kResetType);
    settings.ClearRaces();
    for (const edition::RaceBit& race : settings.EditionRaces()) {
        if (race.chosenByDefault) {
            settings.SetRace(race.bit);
        }
    }
    settings.ClearHulls();
    for (const edition::HullClass& hull : edition::kHullClasses) {
        settings.SetHull(hull.bit);
        settings.SetHullOdds(hull.oddsIndex, edition::kDefaultHullOdds[hull.oddsIndex]);
    }
    // The class table ends at odds index 9, so the monster's index 10 needs its own call.
    settings.SetHullOdds(edition::kMonsterOddsIndex,
                         edition::kDefaultHullOdds[edition::kMonsterOddsIndex]);
    for (const ChoiceReset& choice : own.choices) {
        (settings.*choice.set)(choice.value);
    }
    for (const OptionReset& option : own.options) {
        (settings.*option.set)(option.on);
    }
}

} // namespace editing
