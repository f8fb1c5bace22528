/*
 * Reads Heroic's JSON in three independent ways: for one game's prefix, for titles by app name,
 * and for install folders. Each parses its text, gives up unless the top is an object, and takes
 * strings through StringMember, which returns null for a missing member or a wrong type. Those
 * strings live inside the parsed value, so it must outlive their use.
 */
#include "wine_prefixes/heroic_files.h"

#include "wine_prefixes/json_members.h"
#include "wine_prefixes/launcher_files.h"

namespace wine_prefixes {

using json_members::FolderAsWritten;
using json_members::json;
using json_members::Parsed;
using json_members::StringMember;

namespace {

void AddTitle(const std::string& appName, const json& game, HeroicTitleMap& titles) {
    const std::string* title = StringMember(game, "title");
    // A title already there wins, so the order in which lists are added decides.
    if (appName.empty() || title == nullptr || titles.contains(appName)) {
        return;
    }
    std::string shown = TitleAsShown(*title);
    // A blank title is not stored, which leaves a later list free to supply one.
    if (!shown.empty()) {
        titles.emplace(appName, std::move(shown));
    }
}

} // namespace

std::string HeroicGamePrefix(std::string_view text, std::string_view appName) {
    const json file = Parsed(text);
    if (!file.is_object()) {
        return {};
    }
    const auto game = file.find(std::string(appName));
    if (game == file.end()) {
        return {};
    }
    const std::string* winePrefix = StringMember(*game, "winePrefix");
    if (winePrefix == nullptr) {
        return {};
    }
    std::string prefix = FolderAsWritten(*winePrefix);
    if (prefix.empty()) {
        return {};
    }
    const auto version = game->find("wineVersion");
    if (version != game->end()) {
        const std::string* type = StringMember(*version, "type");
        // The trailing slashes are already gone, so "~/p/" gives "~/p/pfx" here. A wineVersion
        // that is missing or no object leaves the prefix as it is.
        if (type != nullptr && *type == "proton") {
            prefix += "/pfx";
        }
    }
    return prefix;
}

void AddHeroicTitles(std::string_view text, HeroicList shape, HeroicTitleMap& titles) {
    const json list = Parsed(text);
    if (!list.is_object()) {
        return;
    }
    if (shape == HeroicList::ByAppName) {
        for (const auto& [appName, game] : list.items()) {
            AddTitle(appName, game, titles);
        }
        return;
    }
    // One file may hold several of these arrays. For a game in two of them, the title under the
    // earlier key stays.
    for (const char* key : {"installed", "games", "library"}) {
        const auto games = list.find(key);
        if (games == list.end() || !games->is_array()) {
            continue;
        }
        for (const json& game : *games) {
            const std::string* appName = StringMember(game, "app_name");
            if (appName == nullptr) {
                appName = StringMember(game, "appName");
            }
            if (appName != nullptr) {
                AddTitle(*appName, game, titles);
            }
        }
    }
}

std::vector<HeroicInstall> HeroicInstalls(std::string_view text, HeroicList shape) {
    std::vector<HeroicInstall> installs;
    const json list = Parsed(text);
    if (!list.is_object()) {
        return installs;
    }
    auto add = [&](const std::string& appName, const json& game) {
        const std::string* folder = StringMember(game, "install_path");
        // The folder is kept exactly as written, trailing slashes included, unlike the prefix
        // above.
        if (!appName.empty() && folder != nullptr && !folder->empty()) {
            installs.push_back({appName, *folder});
        }
    };
    if (shape == HeroicList::ByAppName) {
        for (const auto& [appName, game] : list.items()) {
            add(appName, game);
        }
        return installs;
    }
    // Games under "games" or "library" do not count as installed, so those arrays are not read
    // here.
    const auto games = list.find("installed");
    if (games == list.end() || !games->is_array()) {
        return installs;
    }
    for (const json& game : *games) {
        const std::string* appName = StringMember(game, "appName");
        if (appName == nullptr) {
            appName = StringMember(game, "app_name");
        }
        if (appName != nullptr) {
            add(*appName, game);
        }
    }
    return installs;
}

} // namespace wine_prefixes
