// The OP main dialog's eras, late years and options as Reset Defaults sets them: the era and
// late years a missing key stands for, and the options of its own choosing.
#pragma once

#include "editing/reset_defaults.h"
#include "editions/op.h"

namespace editing::op {

inline constexpr int kResetEra = edition::op::kDefaultEra;
inline constexpr int kResetLateYears = edition::op::kDefaultLateYears;
inline constexpr bool kResetX1OddsBoost = true;
inline constexpr bool kResetFighterLoadouts = true;
inline constexpr bool kResetEnhancedShiplist = false;
inline constexpr bool kResetForceEraCreated = false;

inline constexpr OptionReset kResetOptions[] = {
    {&CMissionSettings::SetX1OddsBoost, kResetX1OddsBoost},
    {&CMissionSettings::SetFighterLoadouts, kResetFighterLoadouts},
    {&CMissionSettings::SetEnhancedShiplist, kResetEnhancedShiplist},
    {&CMissionSettings::SetForceEraCreated, kResetForceEraCreated},
};
inline constexpr ChoiceReset kResetChoices[] = {
    {&CMissionSettings::SetEra, kResetEra},
    {&CMissionSettings::SetX1EraSettings, kResetLateYears},
};
inline constexpr EditionResets kResets = {kResetChoices, kResetOptions};

} // namespace editing::op
