// What a packed odds key's row says of its values in the help and the manual page: the names
// of the hull classes whose odds it carries, in the order of their odds, made from the
// edition's table of classes when the program is compiled.
#pragma once

#include <cstddef>
#include <string_view>

namespace cli {

struct AboutText {
    char text[128] = {};
    std::size_t size = 0;

    constexpr void Append(std::string_view part) {
        for (char c : part) {
            text[size++] = c;
        }
    }
};

// "the odds of A, B, C and D", of the four indexes from `first` on: each the name of the
// class at that index in `classes` (anything with a name and an odds index), `extraName` at
// `extraIndex` (the monster's), and nothing where no class is.
template <class Classes>
constexpr AboutText OddsAbout(const Classes& classes, int first, int extraIndex = -1,
                              std::string_view extraName = {}) {
    std::string_view names[4] = {};
    std::size_t count = 0;
    for (int index = first; index < first + 4; ++index) {
        for (const auto& hull : classes) {
            if (hull.oddsIndex == index) {
                names[count++] = hull.name;
            }
        }
        if (index == extraIndex) {
            names[count++] = extraName;
        }
    }
    AboutText about;
    about.Append("the odds of ");
    for (std::size_t i = 0; i < count; ++i) {
        about.Append(i == 0 ? "" : i + 1 == count ? " and " : ", ");
        about.Append(names[i]);
    }
    return about;
}

} // namespace cli
