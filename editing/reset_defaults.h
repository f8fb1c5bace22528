// Reset Defaults, once for the window and the command line: the values it puts into both
// main dialogs (the multiplier, the AI level, the race mode, the edition's default races,
// every hull class with its default odds, the monster's default odds), the shape of what it
// puts into each edition's own settings, and the one routine that stores them in a record.
// The window shows the record the routine leaves in its controls, and OK stores it; the
// command line's --reset stores it as OK would.
#pragma once

#include "settings/mission_settings.h"

#include <cstdint>
#include <span>

namespace editing {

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
// window (the bits of the others stay as loaded). Each edition's table names only its own
// settings, so that a program holds nothing of the other edition's.
struct EditionResets {
    std::span<const ChoiceReset> choices;
    std::span<const OptionReset> options;
};

// Stores what Reset Defaults puts in `settings`, whose edition gives the default races, and
// `own` the edition's own choices and options. Everything else (the enhanced shiplist's
// settings, the mod-support bits no option owns, the other race mode's set) stays.
void ResetDefaults(CMissionSettings& settings, const EditionResets& own);

} // namespace editing
