// What Reset Defaults puts into both main dialogs beside the edition's default races and the
// default odds, and when an odds field can be typed into: the rules the command line keeps
// too, so that it stores what the window could.
#pragma once

#include "settings/mission_settings.h"

#include <optional>
#include <span>

namespace dialogs {

inline constexpr float kResetMultiplier = 1.7f;
inline constexpr int kResetAiIntelligence = 2; // "Admiral"
inline constexpr int kResetType = 0;           // "Single"

// A mod-support option of an edition's window and whether Reset Defaults ticks it.
struct OptionReset {
    void (CMissionSettings::*set)(bool);
    bool on;
};

// What Reset Defaults puts into an edition's own settings: its era, its late years where it
// has them, and the options of its window (the bits of the others stay as loaded). The command
// line's reset walks it; the window shows the same through its own controls.
struct EditionResets {
    int era;
    std::optional<int> lateYears;
    std::span<const OptionReset> options;
};

// A hull class's odds field takes input while its class is ticked and the hull table is in
// use (the OP dialog's enhanced shiplist option puts it out of use).
constexpr bool HullOddsAvailable(bool classTicked, bool hullTableInUse) {
    return classTicked && hullTableInUse;
}

// The monster's odds field takes input while the monster is ticked in the "Mixed" mode.
constexpr bool MonsterOddsAvailable(bool monsterTicked, bool mixedMode) {
    return monsterTicked && mixedMode;
}

} // namespace dialogs
