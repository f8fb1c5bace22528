#include "wine_prefixes/where_sought.h"

#include "wine_prefixes/places.h"

#include <span>
#include <string_view>

namespace wine_prefixes {
namespace {

// What a place takes from the folders named after it; none for a folder that is a prefix.
std::string WhatIsTaken(const Place& place) {
    switch (place.layout) {
    case Layout::SteamRoot:
        return "the Proton prefix of every game (steamapps/compatdata/<app id>/pfx) in every "
               "library listed in libraryfolders.vdf, for Steam in";
    case Layout::LutrisGames:
        return "the prefix of every game in";
    case Layout::HeroicGames:
        return "the prefix that each game configuration (<app name>.json) names, in";
    case Layout::Bottles:
        return "every bottle (its folder, or for a bottle made elsewhere the folder its "
               "placeholder.yml names) in";
    case Layout::FaugusGames:
        return "the prefix of every game listed in";
    case Layout::PrefixesIn:
        if (place.inEach[1] != nullptr) {
            return std::string("every prefix (a folder, or its ") + place.inEach[1] +
                   " when Proton made it) in";
        }
        if (*place.inEach[0] != '\0') {
            return std::string("the prefix of every game (<game>/") + place.inEach[0] + ") in";
        }
        return "every prefix in";
    case Layout::Prefix:
        break;
    }
    return {};
}

// What a place takes beyond its folders, said after them; none for most.
std::string WhatElse(const Place& place) {
    if (place.layout == Layout::Bottles) {
        return ", and every bottle in the custom bottles folder that Bottles' data.yml names "
               "(custom_bottles_path)";
    }
    return {};
}

// "a", "a and b", "a, b and c": each folder once (a package's places are one folder to the
// player).
std::string Listed(std::span<const Place> places) {
    std::vector<std::string> folders;
    for (const Place& place : places) {
        std::string folder = ShownFolder(place);
        if (folders.empty() || folders.back() != folder) {
            folders.push_back(std::move(folder));
        }
    }
    std::string text;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        if (i > 0) {
            text += i + 1 == folders.size() ? " and " : ", ";
        }
        text += folders[i];
    }
    return text;
}

// The places of one launcher, which follow one another in the table: one line; a folder no
// launcher keeps is named alone.
std::string LauncherLine(std::span<const Place> places) {
    if (places.size() == 1 && places.front().layout == Layout::Prefix) {
        return "- " + Listed(places);
    }
    std::string line = "-";
    if (*places.front().launcher != '\0') {
        line.append(" ").append(places.front().launcher).append(":");
    }
    std::size_t from = 0;
    while (from < places.size()) {
        std::size_t to = from + 1;
        while (to < places.size() && places[to].layout == places[from].layout &&
               WhatIsTaken(places[to]) == WhatIsTaken(places[from])) {
            ++to;
        }
        line += from == 0 ? " " : ", and ";
        line.append(WhatIsTaken(places[from])).append(" ");
        line += Listed(places.subspan(from, to - from));
        line += WhatElse(places[from]);
        from = to;
    }
    return line;
}

} // namespace

std::string WhereTheSearchLooks() {
    std::string text = std::string("When ") + kWinePrefixOrigin +
                       " is set, the program looks in that Wine prefix alone. Otherwise it "
                       "looks in these places, and uses every Wine prefix whose registry "
                       "holds the game:\n";
    const std::span<const Place> places(kPlaces);
    std::size_t from = 0;
    while (from < places.size()) {
        std::size_t to = from + 1;
        while (to < places.size() &&
               std::string_view(places[to].launcher) == places[from].launcher) {
            ++to;
        }
        text += "\n" + LauncherLine(places.subspan(from, to - from));
        from = to;
    }
    return text;
}

std::string WhereTheGameIsSought(const std::vector<std::string>& passedOver) {
    std::string text = WhereTheSearchLooks();
    if (!passedOver.empty()) {
        text += "\n\nPassed over:";
        for (const std::string& file : passedOver) {
            text += "\n- " + file;
        }
    }
    return text;
}

} // namespace wine_prefixes
