// Reading Faugus's list of its games (games.json): an array of objects, one a game, each with
// the game's "title", the Wine "prefix" it runs in and the "path" of its program. Pure: JSON
// text in, facts out. Text that is no JSON, or JSON of another shape, gives nothing, and is no
// exception.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wine_prefixes {

// A game of the list, with the prefix it names.
struct FaugusGame {
    std::string prefix; // as written ("~/" left to the caller), without a trailing slash
    std::string title;  // as TitleAsShown has it: empty when it is none to show
    bool operator==(const FaugusGame&) const = default;
};

// The games of the list that name a prefix, in the list's order: each object whose "prefix"
// is a string naming a folder other than the root, without a control character (a line
// break would split the chooser's line, a NUL make the path another). A game without a
// "title" string, or whose title is none to show, comes with an empty one.
std::vector<FaugusGame> FaugusGames(std::string_view json);

} // namespace wine_prefixes
