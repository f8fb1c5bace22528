// The EAW main dialog's era and options as Reset Defaults sets them: the era a missing key
// stands for, and the options of its own choosing.
#pragma once

#include "editions/eaw.h"

namespace dialogs::eaw {

inline constexpr int kResetEra = edition::eaw::kDefaultEra;
inline constexpr bool kResetEnhancedShiplist = false;
inline constexpr bool kResetForceEraCreated = false;

} // namespace dialogs::eaw
