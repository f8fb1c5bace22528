// The difficulty slider of the main dialogs: position p stands for the multiplier
// p / 100 + 1, from 0.5 at -50 to 3 at 200, moved in steps of 0.01 by a line and 0.1 by a
// page.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace editing {

inline constexpr int kSliderMin = -50;
inline constexpr int kSliderMax = 200;
inline constexpr int kSliderLineSize = 1;
inline constexpr int kSliderPageSize = 10;

// How much the multiplier changes over a number of positions, in single precision.
constexpr float StepOf(int positions) {
    return static_cast<float>(positions) / 100.0f;
}

// The multiplier at a slider position.
constexpr float MultiplierAt(int position) {
    return StepOf(position) + 1.0f;
}

inline constexpr float kMultiplierMin = MultiplierAt(kSliderMin);
inline constexpr float kMultiplierMax = MultiplierAt(kSliderMax);
// What the multiplier field shows for a stored multiplier that is not a number.
inline constexpr float kMultiplierWhenNotANumber = 1.1f;
inline constexpr float kLineStep = StepOf(kSliderLineSize); // 0.01
inline constexpr float kPageStep = StepOf(kSliderPageSize); // 0.1

// The position of a multiplier: worked out in double precision from the float and truncated
// toward zero. It is held just beyond the range first, where the slider keeps it within,
// so that no huge multiplier overflows the conversion. `multiplier` is a finite number.
constexpr int PositionOf(float multiplier) {
    const double position = static_cast<double>(multiplier) * 100.0 - 100.0;
    return static_cast<int>(std::clamp(position, double{kSliderMin} - 1, double{kSliderMax} + 1));
}

// The multiplier the field shows and keeps for a stored one: a stored multiplier that is no
// finite number has no text the mission script could read back, so the nearest end of the
// slider stands for an infinity, and the usual 1.1 for a NaN.
inline float ShownMultiplier(float stored) {
    if (std::isnan(stored)) {
        return kMultiplierWhenNotANumber;
    }
    if (std::isinf(stored)) {
        return stored > 0 ? kMultiplierMax : kMultiplierMin;
    }
    return stored;
}

// The slider position whose multiplier is `multiplier`, when the slider has one: within the
// range, on a step of 0.01.
inline std::optional<int> ExactPositionOf(double multiplier) {
    const double position = multiplier * 100.0 - 100.0;
    if (!(position >= kSliderMin - 0.5 && position <= kSliderMax + 0.5)) {
        return std::nullopt;
    }
    const double nearest = std::round(position);
    if (std::fabs(position - nearest) > 1e-6 || nearest < kSliderMin || nearest > kSliderMax) {
        return std::nullopt;
    }
    return static_cast<int>(nearest);
}

} // namespace editing
