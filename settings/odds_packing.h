// Four odds values travel in the settings files as one signed 32-bit number, the lowest
// index in the least significant byte: b0 + 256 b1 + 65536 b2 + 16777216 b3.
#pragma once

#include <cstdint>
#include <span>

namespace settings {

std::int32_t PackOdds(std::span<const std::int8_t, 4> odds);
void UnpackOdds(std::int32_t packed, std::span<std::int8_t, 4> odds);

} // namespace settings
