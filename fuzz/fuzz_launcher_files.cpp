// Input: the bytes of a Steam libraryfolders.vdf, read also as a Steam game's manifest, as
// a Lutris game configuration, as Bottles' bottle.yml, placeholder.yml and data.yml, as
// Heroic's game configuration and lists of games, as Faugus's list of games, as a CrossOver
// bottle's cxbottle.conf, as a PlayOnLinux shortcut, as a launcher's title and as the prefix
// search's cache file.
#include "fuzz_input.h"
#include "wine_prefixes/bottles_files.h"
#include "wine_prefixes/crossover_bottle.h"
#include "wine_prefixes/faugus_files.h"
#include "wine_prefixes/heroic_files.h"
#include "wine_prefixes/launcher_files.h"
#include "wine_prefixes/playonlinux_shortcuts.h"
#include "wine_prefixes/prefix_cache.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool HoldsControl(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return true;
        }
    }
    return false;
}

// A title is never longer than the text it came from, never empty in a list of titles, and
// always one line the chooser can show whole.
void CheckTitle(std::string_view title, std::string_view input, bool mayBeEmpty) {
    if (title.size() > input.size() || (!mayBeEmpty && title.empty()) || HoldsControl(title) ||
        title.starts_with(' ') || title.ends_with(' ')) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input = qmfuzz::AsText(data, size);
    for (const std::string& folder : wine_prefixes::SteamLibraryFolders(input)) {
        // A listed folder is a path of the file's own text, never an empty one, and never
        // one a NUL would cut short.
        if (folder.empty() || folder.size() > input.size() ||
            folder.find('\0') != std::string::npos) {
            std::abort();
        }
    }
    // A game's name is a string of the file's own text with no control character in it.
    const std::string steamName = wine_prefixes::SteamAppName(input);
    if (steamName.size() > input.size() ||
        std::any_of(steamName.begin(), steamName.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; })) {
        std::abort();
    }
    // What the YAML files name comes from their own text (an alias repeats a scalar, never
    // makes it longer), and holds no NUL; a name is one to show.
    for (const std::string& named :
         {wine_prefixes::LutrisGamePrefix(input), wine_prefixes::PlaceholderBottlePath(input),
          wine_prefixes::CustomBottlesPath(input)}) {
        if (named.size() > input.size() || named.find('\0') != std::string::npos) {
            std::abort();
        }
    }
    const std::string name = wine_prefixes::BottleName(input);
    if (!name.empty() && !wine_prefixes::ShownAsTitle(name)) {
        std::abort();
    }
    // Heroic's files: JSON escapes only ever shorten the text; Proton adds "/pfx".
    const std::string heroic = wine_prefixes::HeroicGamePrefix(input, "sfcop");
    if (heroic.size() > input.size() + 4 || (!heroic.empty() && heroic.ends_with("//"))) {
        std::abort();
    }
    for (wine_prefixes::HeroicList shape :
         {wine_prefixes::HeroicList::Arrays, wine_prefixes::HeroicList::ByAppName}) {
        wine_prefixes::HeroicTitleMap titles;
        wine_prefixes::AddHeroicTitles(input, shape, titles);
        for (const auto& [appName, title] : titles) {
            if (appName.empty()) {
                std::abort();
            }
            CheckTitle(title, input, false);
        }
    }
    // Faugus's list: each game's prefix and title are strings of the file's own text (JSON
    // escapes only ever shorten it; without a backslash there is none, and each is found in
    // it as it is), a prefix never empty nor holding a control character.
    const bool escaped = input.find('\\') != std::string_view::npos;
    for (const wine_prefixes::FaugusGame& game : wine_prefixes::FaugusGames(input)) {
        if (game.prefix.empty() || game.prefix.size() > input.size() || HoldsControl(game.prefix) ||
            (!escaped && (input.find(game.prefix) == std::string_view::npos ||
                          input.find(game.title) == std::string_view::npos))) {
            std::abort();
        }
        CheckTitle(game.title, input, true);
    }
    CheckTitle(wine_prefixes::CrossOverBottleDescription(input), input, true);
    CheckTitle(wine_prefixes::TitleAsShown(input), input, true);
    // A shortcut's prefix is what the script says, unexpanded: no control character in it.
    const std::string shortcut = wine_prefixes::PlayOnLinuxShortcutPrefix(input);
    if (shortcut.size() > input.size() || HoldsControl(shortcut)) {
        std::abort();
    }
    // A cache is taken whole or not at all, and what is taken is written back the same.
    std::vector<wine_prefixes::CacheSection> sections;
    if (wine_prefixes::ParseCache(input, sections)) {
        std::vector<wine_prefixes::CacheSection> again;
        if (!wine_prefixes::ParseCache(wine_prefixes::CacheText(sections), again) ||
            again != sections) {
            std::abort();
        }
    } else if (!sections.empty()) {
        std::abort();
    }
    return 0;
}
