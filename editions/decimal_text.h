// A number as the settings files hold it, made when the program is compiled: the text a
// missing key reads as, worked out from the facts it follows from.
#pragma once

#include <cstddef>
#include <cstdint>

namespace edition {

// A number as "%d" writes it.
struct DecimalText {
    char text[12] = {}; // "-2147483648" and its NUL at the most

    constexpr explicit DecimalText(std::int32_t value) {
        std::uint32_t magnitude =
            value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
        char reversed[10] = {};
        std::size_t digits = 0;
        do {
            reversed[digits++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        std::size_t at = 0;
        if (value < 0) {
            text[at++] = '-';
        }
        while (digits > 0) {
            text[at++] = reversed[--digits];
        }
    }
};

} // namespace edition
