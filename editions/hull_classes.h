// The hull classes both editions' settings know, by the names the main dialog gives them:
// each class's bit in the hull set and its index in the hull odds.
#pragma once

#include <array>

namespace edition {

struct HullClass {
    const char* name;
    int bit;
    int oddsIndex;
};

// From the smallest class to the largest, in the order of their odds.
inline constexpr std::array<HullClass, 10> kHullClasses = {{
    {"Frigate", 3, 0},
    {"Destroyer", 4, 1},
    {"War Destroyer", 5, 2},
    {"Light Cruiser", 6, 3},
    {"Heavy Cruiser", 7, 4},
    {"New Heavy Cruiser", 8, 5},
    {"Heavy Battlecruiser", 9, 6},
    {"Carrier", 10, 7},
    {"Dreadnought", 11, 8},
    {"Battleship", 12, 9},
}};

} // namespace edition
