// The hull odds as both editions' settings files carry them: the odds of each index when no
// key holds them, and how four odds travel packed in one key. The text a missing packed key
// reads as is worked out from the one table below when the program is compiled.
#pragma once

#include "editions/decimal_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace edition {

// Indexes 0 to 9 are the hull classes from Frigate to Battleship, 10 the monster, and 11
// belongs to nothing (it is always written as 0).
inline constexpr std::size_t kHullOddsCount = 12;
inline constexpr int kMonsterOddsIndex = 10;
inline constexpr std::array<std::int8_t, kHullOddsCount> kDefaultHullOdds = {
    80, 70, 50, 65, 60, 45, 55, 20, 30, 10, 10, 0,
};

// The enhanced shiplist's odds (the OP edition's enhanced keys): indexes 0 to 19 are its
// hull classes from Small Auxiliary to Battleship. Reset Defaults shows the same.
inline constexpr std::size_t kEnhancedHullOddsCount = 20;
inline constexpr std::array<std::int8_t, kEnhancedHullOddsCount> kDefaultEnhancedHullOdds = {
    2, 2, 2, 5, 7, 7, 70, 60, 60, 50, 50, 30, 45, 40, 40, 25, 5, 15, 10, 5,
};

// Four odds values as one signed 32-bit number, the lowest index in the least significant
// byte: b0 + 256 b1 + 65536 b2 + 16777216 b3.
constexpr std::int32_t PackOdds(std::span<const std::int8_t, 4> odds) {
    std::uint32_t packed = 0;
    for (std::size_t i = 4; i-- > 0;) {
        packed = (packed << 8) | static_cast<std::uint8_t>(odds[i]);
    }
    return static_cast<std::int32_t>(packed);
}

constexpr void UnpackOdds(std::int32_t packed, std::span<std::int8_t, 4> odds) {
    auto bytes = static_cast<std::uint32_t>(packed);
    for (std::int8_t& value : odds) {
        value = static_cast<std::int8_t>(static_cast<std::uint8_t>(bytes & 0xFFu));
        bytes >>= 8;
    }
}

// The text of a missing packed odds key: the odds of a default table from index `First` on,
// packed.
template <const auto& Odds, std::size_t First>
inline constexpr DecimalText kPackedOddsText{
    PackOdds(std::span<const std::int8_t, 4>(Odds.data() + First, 4))};
template <std::size_t First>
inline constexpr const DecimalText& kPackedDefaultOdds = kPackedOddsText<kDefaultHullOdds, First>;
template <std::size_t First>
inline constexpr const DecimalText& kPackedDefaultEnhancedOdds =
    kPackedOddsText<kDefaultEnhancedHullOdds, First>;

} // namespace edition
