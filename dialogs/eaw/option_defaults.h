// The EAW main dialog's era and options as Reset Defaults sets them, and the era a stored
// value stands for when it names no radio button.
#pragma once

namespace dialogs::eaw {

inline constexpr int kEraLate = 2; // Early is 0, Middle 1; every other value is Late

inline constexpr int kResetEra = kEraLate;
inline constexpr bool kResetEnhancedShiplist = false;
inline constexpr bool kResetForceEraCreated = false;

} // namespace dialogs::eaw
