// The texts of the settings files and the numbers they stand for. Nothing here depends on
// the C locale: the program may run with one whose decimal point is a comma, while the
// files always use a point.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace settings {

// Leading white space, an optional sign, then decimal digits up to the first other
// character, accumulated modulo 2 to the power 32. No digits gives 0.
std::int32_t ParseInteger(std::string_view text);

// Leading white space, then a decimal floating-point number: optional sign, digits with an
// optional point and fraction, optional exponent. No number gives 0. Hexadecimal numbers,
// infinities and NaNs are not numbers here; a number beyond the range of a double gives an
// infinity of its sign, one too small for it a zero.
double ParseNumber(std::string_view text);

// The float nearest to `number`; beyond the float range an infinity of its sign.
float NearestFloat(double number);

// `number` truncated toward zero to 64 bits, of which the low 32 are kept.
std::int32_t TruncateToLow32(double number);

// "%d"
std::string FormatInteger(std::int32_t value);

// "%1.2f": the nearest text with two decimals (1.1 gives "1.10").
std::string FormatMultiplier(float value);

} // namespace settings
