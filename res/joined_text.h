// Resource texts made of fixed parts at compile time, such as a program line that shows the
// project's version: "Quellmark " + "4.0" + " for OP".
#pragma once

#include <array>
#include <cstddef>

namespace res {

// The parts one after another, with one terminating NUL; .data() is the text.
template <std::size_t... N>
constexpr std::array<char, (N + ...) - sizeof...(N) + 1> Joined(const char (&... parts)[N]) {
    std::array<char, (N + ...) - sizeof...(N) + 1> text{};
    std::size_t at = 0;
    const auto append = [&](const char* part, std::size_t size) {
        for (std::size_t i = 0; i + 1 < size; ++i) {
            text[at++] = part[i];
        }
    };
    (append(parts, N), ...);
    return text;
}

} // namespace res
