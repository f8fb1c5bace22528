// What Reset Defaults puts into both main dialogs beside the edition's default races and the
// default odds, and when an odds field can be typed into: the rules the command line keeps
// too, so that it stores what the window could.
#pragma once

namespace dialogs {

inline constexpr float kResetMultiplier = 1.7f;
inline constexpr int kResetAiIntelligence = 2; // "Admiral"
inline constexpr int kResetType = 0;           // "Single"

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
