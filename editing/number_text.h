// How the odds fields turn their text into a number, the cap they keep to, and how much
// can be typed into them.
#pragma once

#include <string_view>

namespace editing {

// What a user can type into an odds field.
inline constexpr int kOddsTextLimit = 3;

// The highest odds a field holds once the user leaves it: a percentage.
inline constexpr int kMaxOdds = 100;

// Leading white space is skipped, then an optional sign and the digits that follow are
// taken; anything after them is ignored. Text without leading digits gives 0. A number
// beyond the int range is held at the nearest end of it.
int LeadingInteger(std::string_view text);

// The odds as a field keeps them: more than 100 becomes 100.
inline int CapOdds(int value) {
    return value > kMaxOdds ? kMaxOdds : value;
}

// The odds OK stores from the whole text of a field: its leading number, capped, so that
// what is stored is what the field showed (999 is not stored as its low byte) and the
// four characters of -100 to -128 are read back whole.
inline int OddsOfText(std::string_view text) {
    return CapOdds(LeadingInteger(text));
}

} // namespace editing
