/*
 * Converts between four signed bytes and one 32-bit word by shifting unsigned bytes, so that a
 * negative value keeps its bit pattern and its sign cannot spill into its neighbours.
 */
#include "settings/odds_packing.h"

namespace settings {

std::int32_t PackOdds(std::span<const std::int8_t, 4> odds) {
    std::uint32_t packed = 0;
    for (int i = 3; i >= 0; --i) {
        packed = (packed << 8) | static_cast<std::uint8_t>(odds[static_cast<std::size_t>(i)]);
    }
    return static_cast<std::int32_t>(packed);
}

void UnpackOdds(std::int32_t packed, std::span<std::int8_t, 4> odds) {
    auto bytes = static_cast<std::uint32_t>(packed);
    for (std::int8_t& value : odds) {
        value = static_cast<std::int8_t>(static_cast<std::uint8_t>(bytes & 0xFFu));
        bytes >>= 8;
    }
}

} // namespace settings
