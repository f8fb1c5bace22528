#include "cli/commands.h"

#include "cli/json_text.h"
#include "cli/setting_rows.h"
#include "dialogs/main_dlg_defaults.h"
#include "dialogs/messages.h"
#include "editions/hull_classes.h"
#include "editions/hull_odds.h"

#include <cstdio>

namespace cli {
namespace {

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        text += (i > 0 ? "," : "") + items[i];
    }
    return text;
}

std::string JsonValue(const Shown& shown) {
    const bool numbers = shown.kind == Shown::Kind::Number || shown.kind == Shown::Kind::Numbers;
    std::string items;
    for (std::size_t i = 0; i < shown.items.size(); ++i) {
        items += (i > 0 ? ", " : "") + (numbers ? shown.items[i] : JsonString(shown.items[i]));
    }
    const bool list = shown.kind == Shown::Kind::Numbers || shown.kind == Shown::Kind::Names;
    return list ? "[" + items + "]" : items;
}

// The monster's race bit in this edition.
int MonsterBit(const edition::Edition& edition) {
    for (const edition::RaceBit& race : edition.races) {
        if (race.race == edition::Race::Monster) {
            return race.bit;
        }
    }
    return -1;
}

bool HasRaceInUse(const edition::Edition& edition, const CMissionSettings& settings) {
    for (const edition::RaceBit& race : edition.races) {
        if (settings.IsRaceSet(race.bit)) {
            return true;
        }
    }
    return false;
}

// What the controls' rules say of the changes from `before` to `after`: a value can only
// change in a control that takes input in the window the changes leave.
void CheckControls(const CommandLineEdition& edition, const CMissionSettings& before,
                   const CMissionSettings& after, std::vector<std::string>& refusals) {
    const bool tableInUse = edition.hullTableInUse(after);
    for (const edition::HullClass& hull : edition::kHullClasses) {
        if (!tableInUse && before.IsHullSet(hull.bit) != after.IsHullSet(hull.bit)) {
            refusals.push_back(
                "hull: the hull classes cannot change while the Enhanced Shiplist option is on");
            break;
        }
    }
    for (const edition::HullClass& hull : edition::kHullClasses) {
        if (before.GetHullOdds(hull.oddsIndex) != after.GetHullOdds(hull.oddsIndex) &&
            !dialogs::HullOddsAvailable(after.IsHullSet(hull.bit), tableInUse)) {
            refusals.push_back(std::string("the odds of ") + hull.name +
                               (tableInUse ? " cannot change while it is not in hull"
                                           : " cannot change while the Enhanced Shiplist "
                                             "option is on"));
        }
    }
    const int monster = edition::kMonsterOddsIndex;
    if (before.GetHullOdds(monster) != after.GetHullOdds(monster) &&
        !dialogs::MonsterOddsAvailable(after.IsRaceSet(MonsterBit(edition.edition)),
                                       after.GetType() != 0)) {
        refusals.push_back("the monster's odds change only in the Mixed mode with the Monster "
                           "among its races (type=Mixed, srace)");
    }
    edition.checkEditionRules(before, after, refusals);
    if (!HasRaceInUse(edition.edition, after)) {
        refusals.push_back(std::string(dialogs::kNoRaceText) + " (" +
                           (after.GetType() != 0 ? "srace" : "rrace") + ")");
    }
}

} // namespace

bool EnhancedKeysDiffer(const CommandLineEdition& edition, const CMissionSettings& before,
                        const CMissionSettings& after) {
    for (const SettingRow& row : edition.rows) {
        if (row.enhanced && row.show(before).items != row.show(after).items) {
            return true;
        }
    }
    return false;
}

std::string ShowText(const CommandLineEdition& edition, const CMissionSettings& settings) {
    std::string text;
    for (const SettingRow& row : edition.rows) {
        text += std::string(row.key) + "=" + Joined(row.show(settings).items) + "\n";
    }
    return text;
}

std::string ShowJson(const CommandLineEdition& edition, const CMissionSettings& settings) {
    std::string text = "{";
    const std::span<const SettingRow> rows = edition.rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        text += std::string(i > 0 ? "," : "") + "\n  " + JsonString(rows[i].key) + ": " +
                JsonValue(rows[i].show(settings));
    }
    return text + "\n}\n";
}

void ResetDefaults(const CommandLineEdition& edition, CMissionSettings& settings) {
    settings.SetMultiplier(dialogs::kResetMultiplier);
    settings.SetUIType(dialogs::kResetAiIntelligence);
    settings.SetType(dialogs::kResetType);
    settings.ClearRaces();
    for (const edition::RaceBit& race : edition.edition.races) {
        if (race.chosenByDefault) {
            settings.SetRace(race.bit);
        }
    }
    settings.ClearHulls();
    for (const edition::HullClass& hull : edition::kHullClasses) {
        settings.SetHull(hull.bit);
        settings.SetHullOdds(hull.oddsIndex, edition::kDefaultHullOdds[hull.oddsIndex]);
    }
    settings.SetHullOdds(edition::kMonsterOddsIndex,
                         edition::kDefaultHullOdds[edition::kMonsterOddsIndex]);
    const dialogs::EditionResets& own = edition.resets;
    for (const dialogs::ChoiceReset& choice : own.choices) {
        (settings.*choice.set)(choice.value);
    }
    for (const dialogs::OptionReset& option : own.options) {
        (settings.*option.set)(option.on);
    }
}

bool ApplyRequest(const CommandLineEdition& edition, const Request& request,
                  CMissionSettings& settings, std::vector<std::string>& refusals) {
    if (request.reset) {
        ResetDefaults(edition, settings);
    }
    const CMissionSettings before = settings;
    for (const SettingChange& change : request.changes) {
        const SettingRow* row = FindSetting(edition.rows, change.key);
        std::string reason;
        if (row != nullptr && !row->set(settings, change.value, reason)) {
            refusals.push_back(std::string(row->key) + "=" + change.value + ": " + reason);
        }
    }
    if (refusals.empty()) {
        CheckControls(edition, before, settings, refusals);
    }
    return refusals.empty();
}

} // namespace cli
