// The binding tables of the OP main dialog: which control goes with which value of the
// dialog, in the order the data exchange visits them.
#pragma once

#include "dialogs/op/main_dlg.h"

#include <span>

namespace dialogs::op {

// The texts of the race mode list: "Single" is mode 0, "Mixed" mode 1.
inline constexpr const char* kSingle = "Single";
inline constexpr const char* kMixed = "Mixed";

// The slider: position p stands for the multiplier p / 100 + 1.
inline constexpr int kSliderMin = -50;
inline constexpr int kSliderMax = 200;
inline constexpr float kMultiplierMin = 0.5f;
inline constexpr float kMultiplierMax = 3.0f;
// What the multiplier field shows for a stored multiplier that is not a number.
inline constexpr float kMultiplierWhenNotANumber = 1.1f;

struct CheckBinding {
    int id;
    int CMainDlg::*value;
};

struct FieldBinding {
    int id;
    CNumberEdit CMainDlg::*field;
};

struct ButtonBinding {
    int id;
    CButton CMainDlg::*button;
};

// A hull class: its checkbox and check value, its odds field, its bit in the hull set, its
// index in the odds, and the odds Reset Defaults puts in its field.
struct HullRow {
    int checkbox;
    int CMainDlg::*check;
    int oddsField;
    int bit;
    int oddsIndex;
    int defaultOdds;
};

// A race checkbox, its check value, and whether Reset Defaults ticks it.
struct RaceRow {
    int checkbox;
    int CMainDlg::*check;
    bool checkedByReset;
};

// The hull classes, in the order the dialog visits them (Battleship, Carrier, Destroyer,
// Dreadnought, Frigate, Heavy Battlecruiser, Heavy Cruiser, Light Cruiser, New Heavy
// Cruiser, War Destroyer).
extern const std::span<const HullRow> kHullRows;
extern const std::span<const RaceRow> kRaceRows;
// The monster's odds: field 1048, odds index 10.
inline constexpr int kMonsterOddsIndex = 10;
inline constexpr int kMonsterDefaultOdds = 10;

// The check value of a race checkbox; null for an id that is no race.
int CMainDlg::*RaceCheck(int checkbox);

// The odds fields, 1048 then 1047 down to 1038.
extern const std::span<const FieldBinding> kOddsFields;
extern const std::span<const ButtonBinding> kEraButtons;
extern const std::span<const ButtonBinding> kX1Buttons;
// Check values exchanged before the multiplier (the first hull checkboxes).
extern const std::span<const CheckBinding> kChecksBeforeMultiplier;
// Check values exchanged after it: races, the other hull checkboxes, mod support.
extern const std::span<const CheckBinding> kChecksAfterMultiplier;

} // namespace dialogs::op
