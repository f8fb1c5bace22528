#include "editing/control_rules.h"

#include "editing/messages.h"
#include "editions/hull_classes.h"
#include "editions/hull_odds.h"

#include <span>

namespace editing {
namespace {

// The monster's race bit in the record's edition.
int MonsterBit(const CMissionSettings& settings) {
    for (const edition::RaceBit& race : settings.EditionRaces()) {
        if (race.race == edition::Race::Monster) {
            return race.bit;
        }
    }
    return -1;
}

bool HasRaceInUse(const CMissionSettings& settings) {
    for (const edition::RaceBit& race : settings.EditionRaces()) {
        if (settings.IsRaceSet(race.bit)) {
            return true;
        }
    }
    return false;
}

} // namespace

void CheckChanges(const EditionRules& rules, const CMissionSettings& before,
                  const CMissionSettings& after, std::vector<std::string>& refusals) {
    const bool tableInUse = rules.hullTableInUse(after);
    for (const edition::HullClass& hull : edition::kHullClasses) {
        if (!tableInUse && before.IsHullSet(hull.bit) != after.IsHullSet(hull.bit)) {
            refusals.push_back(
                "hull: the hull classes cannot change while the Enhanced Shiplist option is on");
            break;
        }
    }
    for (const edition::HullClass& hull : edition::kHullClasses) {
        if (before.GetHullOdds(hull.oddsIndex) != after.GetHullOdds(hull.oddsIndex) &&
            !HullOddsAvailable(after.IsHullSet(hull.bit), tableInUse)) {
            refusals.push_back(std::string("the odds of ") + hull.name +
                               (tableInUse ? " cannot change while it is not in hull"
                                           : " cannot change while the Enhanced Shiplist "
                                             "option is on"));
        }
    }
    const int monster = edition::kMonsterOddsIndex;
    const int monsterBit = MonsterBit(after);
    if (before.GetHullOdds(monster) != after.GetHullOdds(monster) &&
        !MonsterOddsAvailable(monsterBit >= 0 && after.IsRaceSet(monsterBit),
                              after.GetType() != 0)) {
        refusals.push_back("the monster's odds change only in the Mixed mode with the Monster "
                           "among its races (type=Mixed, srace)");
    }
    rules.checkOwnRules(before, after, refusals);
    if (!HasRaceInUse(after)) {
        refusals.push_back(std::string(kNoRaceText) + " (" +
                           (after.GetType() != 0 ? "srace" : "rrace") + ")");
    }
}

} // namespace editing
