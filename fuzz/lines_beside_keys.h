// The lines of a settings file that a save must leave as they were: all but the key lines of
// the program's own keys in the program's own section.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace qmfuzz {

// Each line with its line break, in the file's order, leaving out the lines
// "key=value" whose key (blanks around it dropped) is one of `keys`, without regard to case,
// inside a section named `section` ("[name]", also without regard to case). Read here, apart
// from the profile functions, so that a fault of theirs shows.
std::vector<std::string_view> LinesBesideKeys(std::string_view file, std::string_view section,
                                              std::span<const std::string_view> keys);

} // namespace qmfuzz
