// The OP main dialog's eras, late years and options as Reset Defaults sets them, and the
// values a stored era or late years setting stands for when it names no radio button.
#pragma once

namespace dialogs::op {

inline constexpr int kEraUseGames = 4;       // era 0 to 3: Early to Advanced
inline constexpr int kLateYearsGenerate = 1; // late years 0 to 3: None to Advanced Era

inline constexpr int kResetEra = kEraUseGames;
inline constexpr int kResetLateYears = kLateYearsGenerate;
inline constexpr bool kResetX1OddsBoost = true;
inline constexpr bool kResetFighterLoadouts = true;
inline constexpr bool kResetEnhancedShiplist = false;
inline constexpr bool kResetForceEraCreated = false;

} // namespace dialogs::op
