// What Reset Defaults puts into both main dialogs beside the edition's default races and the
// default odds, the shape of what it puts into each edition's own settings, and when an odds
// field can be typed into: the rules the command line keeps too, so that it stores what the
// window could.
#pragma once

#include "settings/mission_settings.h"

#include <cstdint>
#include <span>

namespace dialogs {

inline constexpr float kResetMultiplier = 1.7f;
inline constexpr int kResetAiIntelligence = 2; // "Admiral"
inline constexpr int kResetType = 0;           // "Single"

// A setting of an edition's own that Reset Defaults chooses from a list (the era, the late
// years), and the value it puts there.
struct ChoiceReset {
    void (CMissionSettings::*set)(std::int32_t);
    int value;
};

// A mod-support option of an edition's window and whether Reset Defaults ticks it.
struct OptionReset {
    void (CMissionSettings::*set)(bool);
    bool on;
};

// What Reset Defaults puts into an edition's own settings: its choices and the options of its
// window (the bits of the others stay as loaded). The command line's reset walks it; the
// window shows the same through its own controls. Each edition's table names only its own
// settings, so that a program holds nothing of the other edition's.
struct EditionResets {
    std::span<const ChoiceReset> choices;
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
