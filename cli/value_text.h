// How the command line reads the values typed for settings: names without regard to case
// and spaces, lists separated by commas, odds as whole percents.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The items of a comma-separated list, each without the spaces around it; none for a text
// of nothing but spaces.
std::vector<std::string_view> ListItems(std::string_view text);

// The index of the name `typed` stands for, compared without regard to ASCII case, spaces
// and dots, whole or as the beginning of exactly one name ("rare" for "Rare Ships and..."); nothing
// when it names none of them. `what` names the kind of value for the reason.
std::optional<std::size_t> NameIndex(std::span<const std::string> names, std::string_view typed,
                                     std::string_view what, std::string& reason);

// Whether two keys are the same, as the profile functions compare them: without regard to
// ASCII case.
bool SameKey(std::string_view a, std::string_view b);

// The names as the reason lists them: "A, B or C".
std::string OneOf(std::span<const std::string> names);

// Odds as the odds fields take them: digits only, at most 100 (the field's cap).
std::optional<int> Percent(std::string_view typed, std::string& reason);

// `count` odds separated by commas, each as Percent takes it.
std::optional<std::vector<int>> PercentList(std::string_view typed, std::size_t count,
                                            std::string& reason);

} // namespace cli
