// Reading what Heroic's own files say of its games: the Wine prefix a game's configuration
// gives it, and the titles its lists of games (installed games, store libraries) give them.
// Pure: JSON text in, facts out. Text that is no JSON, or JSON of another shape, gives
// nothing, and is no exception.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace wine_prefixes {

// The prefix that Heroic's configuration of the game `appName` (GamesConfig/<appName>.json:
// an object whose member `appName` holds the game's settings) names: its "winePrefix", and
// below it "pfx" when its "wineVersion" is of "type" "proton", since Proton keeps the prefix
// there. As written, a leading "~/" left to the caller; without a trailing slash. Empty when
// the text is no JSON object, holds no object for `appName`, or its "winePrefix" is no
// string or an empty one.
std::string HeroicGamePrefix(std::string_view json, std::string_view appName);

// Titles by app name.
using HeroicTitleMap = std::map<std::string, std::string, std::less<>>;

// The shapes of Heroic's lists of games.
enum class HeroicList {
    // An object whose "installed", "games" or "library" member is an array of games, each
    // an object with its app name in "app_name" (or "appName") and its "title": the GOG
    // and sideloaded games' lists and the store caches.
    Arrays,
    // An object with a member for each game, named by its app name, holding an object with
    // its "title": the installed list that Heroic's Epic backend keeps.
    ByAppName,
};

// Adds to `titles` the title the list gives each game (as TitleAsShown has it), leaving a
// title already there as it is. A game without an app name or a title that are non-empty
// strings adds none, nor does a list that is no JSON or of another shape.
void AddHeroicTitles(std::string_view json, HeroicList shape, HeroicTitleMap& titles);

// A game a list says is installed, and the folder it is installed in.
struct HeroicInstall {
    std::string appName;
    std::string folder; // "install_path", as written ("~/" left to the caller)
    bool operator==(const HeroicInstall&) const = default;
};

// The installed games of one of Heroic's lists of installed games, in the list's order: each
// game with a non-empty app name and a non-empty "install_path" string. None from a list
// that is no JSON or of another shape.
std::vector<HeroicInstall> HeroicInstalls(std::string_view json, HeroicList shape);

} // namespace wine_prefixes
