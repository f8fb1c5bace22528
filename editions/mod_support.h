// The mod-support options both editions' mission scripts read from one key, each at a bit of
// its own, and what that key reads as when it is missing.
#pragma once

#include "editions/decimal_text.h"

#include <cstdint>

namespace edition {

inline constexpr std::int32_t kX1OddsBoostFlag = 2;
inline constexpr std::int32_t kFighterLoadoutsFlag = 4;
inline constexpr std::int32_t kEnhancedShiplistFlag = 8;
inline constexpr std::int32_t kForceEraCreatedFlag = 16;

// A file without the key has every option on but the enhanced shiplist, whose keys only a
// player who chose it has.
inline constexpr std::int32_t kDefaultModSupport = ~kEnhancedShiplistFlag;
inline constexpr DecimalText kDefaultModSupportText{kDefaultModSupport};

} // namespace edition
