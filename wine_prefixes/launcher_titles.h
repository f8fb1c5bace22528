// The titles the launchers' own files give the prefixes the search found, as the player
// knows them: Heroic's lists of games, a CrossOver bottle's description, the PlayOnLinux
// shortcut that starts a program in the prefix. Each file is read only once a prefix it may
// name has been found, and at most once a search; what cannot be read gives no title.
#pragma once

#include "wine_prefixes/heroic_files.h"

#include <cstddef>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace wine_prefixes {

// The titles of the games of one Heroic configuration folder (~/.config/heroic).
class HeroicTitles {
public:
    explicit HeroicTitles(std::string configFolder) : m_folder(std::move(configFolder)) {}

    // The title the first of Heroic's lists that has the game `appName` gives it (the
    // installed lists, then the libraries); empty when none does. A list is read when the
    // lists before it lack a game asked for, and once.
    std::string Of(const std::string& appName);

private:
    std::string m_folder;
    std::size_t m_read = 0; // how many of the lists have been read, in their order
    HeroicTitleMap m_titles;
};

// The description the bottle's cxbottle.conf gives it; empty when it gives none.
std::string CrossOverBottleTitle(const std::string& bottle);

// The names of the PlayOnLinux shortcuts in one folder (~/.PlayOnLinux/shortcuts), by the
// prefix each starts its program in.
class PlayOnLinuxTitles {
public:
    explicit PlayOnLinuxTitles(std::string shortcutsFolder)
        : m_folder(std::move(shortcutsFolder)) {}

    // The name of the first shortcut, by name, whose WINEPREFIX is the folder `prefix`,
    // however either reaches it ("//", links); empty when none is. The shortcuts are read
    // at the first call.
    std::string Of(const std::string& prefix);

private:
    using FolderId = std::pair<dev_t, ino_t>;

    std::string m_folder;
    bool m_read = false;
    std::vector<std::pair<FolderId, std::string>> m_shortcuts; // in the order of their names
};

} // namespace wine_prefixes
