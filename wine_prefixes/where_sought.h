// Where the program looks for the game, in the player's words, made from the table of places
// the search walks; the README quotes it (a test holds the two together).
#pragma once

#include <string>
#include <vector>

namespace wine_prefixes {

// The places as plain text for a message box: a paragraph, then one line a launcher
// ("- Steam: ...").
std::string WhereTheSearchLooks();

// The same, then the files the search passed over and why ("<file>: <reason>"), when there
// are any: the note the read error adds when no prefix holds the game.
std::string WhereTheGameIsSought(const std::vector<std::string>& passedOver = {});

} // namespace wine_prefixes
