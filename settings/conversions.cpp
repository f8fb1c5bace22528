#include "settings/conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace settings {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// White space as the C library's classic locale knows it.
std::size_t SkipSpace(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) {
        ++i;
    }
    return i;
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    return i;
}

// The value of the exponent's digits, held at a bound far beyond any double's exponent.
long ExponentValue(std::string_view digits) {
    long value = 0;
    for (char c : digits) {
        value = std::min(value * 10 + (c - '0'), 100000L);
    }
    return value;
}

// Whether a decimal number too large or too small for a double is too large: the position
// of its first significant digit, moved by the exponent, tells the two apart.
bool BeyondLargest(std::string_view mantissa, long exponent) {
    const std::size_t point = mantissa.find('.');
    const long integerDigits =
        static_cast<long>(point == std::string_view::npos ? mantissa.size() : point);
    long position = 0;
    for (char c : mantissa) {
        if (c == '.') {
            continue;
        }
        if (c != '0') {
            break;
        }
        ++position;
    }
    return integerDigits - position + exponent > 0;
}

} // namespace

std::int32_t ParseInteger(std::string_view text) {
    std::size_t i = SkipSpace(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::uint32_t value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
    }
    return static_cast<std::int32_t>(negative ? 0u - value : value);
}

double ParseNumber(std::string_view text) {
    std::size_t i = SkipSpace(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    i = SkipDigits(text, i);
    std::size_t digits = i - start;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fraction = i + 1;
        i = SkipDigits(text, fraction);
        digits += i - fraction;
    }
    if (digits == 0) {
        return 0.0;
    }
    const std::string_view mantissa = text.substr(start, i - start);
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t e = i + 1;
        bool negativeExponent = false;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) {
            negativeExponent = text[e] == '-';
            ++e;
        }
        const std::size_t end = SkipDigits(text, e);
        if (end > e) { // an "e" without digits is not part of the number
            exponent = ExponentValue(text.substr(e, end - e));
            exponent = negativeExponent ? -exponent : exponent;
            i = end;
        }
    }
    double value = 0.0;
    const auto [next, error] =
        std::from_chars(text.data() + start, text.data() + i, value, std::chars_format::general);
    (void)next;
    if (error == std::errc::result_out_of_range) {
        value = BeyondLargest(mantissa, exponent) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

float NearestFloat(double number) {
    // Half a unit in the last place above the largest float: from there on the nearest
    // float is an infinity (the tie goes to it, as the largest float's last bit is odd).
    constexpr double kRoundsToInfinity = 0x1.ffffffp127;
    if (number >= kRoundsToInfinity) {
        return std::numeric_limits<float>::infinity();
    }
    if (number <= -kRoundsToInfinity) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(number);
}

std::int32_t TruncateToLow32(double number) {
    // Outside the 64-bit range, and for a NaN, an x86 conversion gives its "integer
    // indefinite" 0x8000000000000000, whose low 32 bits are 0: such a text reads as 0.
    if (!(number >= -0x1p63 && number < 0x1p63)) {
        return 0;
    }
    return static_cast<std::int32_t>(static_cast<std::int64_t>(number));
}

std::string FormatInteger(std::int32_t value) {
    char text[16];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    (void)error; // eleven characters always fit
    return std::string(text, end);
}

std::string FormatMultiplier(float value) {
    char text[64]; // the largest float takes 39 digits before the point
    const auto [end, error] = std::to_chars(text, text + sizeof text, static_cast<double>(value),
                                            std::chars_format::fixed, 2);
    (void)error;
    return std::string(text, end);
}

} // namespace settings
