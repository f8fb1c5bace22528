// How the command line reads what is typed for settings, once for every kind of value: the
// spaces and tabs around a value or a list's item are not part of it; names (of settings
// and of values) are compared without regard to ASCII case, whitespace and punctuation;
// lists are separated by commas; odds are whole percents.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// `text` without the spaces and tabs around it.
std::string_view Trimmed(std::string_view text);

// The items of a comma-separated list, each trimmed; none for a text that is blank.
std::vector<std::string_view> ListItems(std::string_view text);

// A name as it is compared: its ASCII letters in lower case and its digits, and any byte
// beyond ASCII; whitespace and punctuation left out ("Use Game's" and "use games" read
// alike).
std::string FoldedName(std::string_view name);

// The index of the name `typed` stands for, compared folded: whole, or as the beginning of
// exactly one name ("rare" for "Rare Ships and..."); nothing, with the reason, when it names
// none of them or begins more than one. `what` names the kind of value for the reason.
std::optional<std::size_t> NameIndex(std::span<const std::string> names, std::string_view typed,
                                     std::string_view what, std::string& reason);

// The names as the reason lists them: "A, B or C".
std::string OneOf(std::span<const std::string> names);

// Odds as the odds fields take them: digits only, at most 100 (the field's cap).
std::optional<int> Percent(std::string_view typed, std::string& reason);

// `count` odds separated by commas, each as Percent takes it.
std::optional<std::vector<int>> PercentList(std::string_view typed, std::size_t count,
                                            std::string& reason);

} // namespace cli
