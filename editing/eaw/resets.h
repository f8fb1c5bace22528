// The EAW main dialog's era and options as Reset Defaults sets them: the era a missing key
// stands for, and the options of its own choosing.
#pragma once

#include "editing/reset_defaults.h"
#include "editions/eaw.h"

namespace editing::eaw {

inline constexpr int kResetEra = edition::eaw::kDefaultEra;
inline constexpr bool kResetEnhancedShiplist = false;
inline constexpr bool kResetForceEraCreated = false;

inline constexpr OptionReset kResetOptions[] = {
    {&CMissionSettings::SetEnhancedShiplist, kResetEnhancedShiplist},
    {&CMissionSettings::SetForceEraCreated, kResetForceEraCreated},
};
inline constexpr ChoiceReset kResetChoices[] = {
    {&CMissionSettings::SetEra, kResetEra},
};
inline constexpr EditionResets kResets = {kResetChoices, kResetOptions};

} // namespace editing::eaw
