/*
 * Reads a typed number in one forward pass, gathering digits in 64 bits and clamping to the int
 * range only at the end.
 */
#include "editing/number_text.h"

#include <climits>
#include <cstdint>

namespace editing {

int LeadingInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Past 2147483648 further digits are skipped, so the value stays below 21474836490 and
        // cannot overflow.
        if (value <= std::int64_t{INT_MAX} + 1) {
            value = value * 10 + (text[i] - '0');
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

} // namespace editing
