/*
 * Turns the list's text into games in one pass over the parsed array. The JSON helpers check the
 * types, so an element of the wrong shape is skipped and the ones after it are still read.
 */
#include "wine_prefixes/faugus_files.h"

#include "wine_prefixes/json_members.h"
#include "wine_prefixes/launcher_files.h"

#include <utility>

namespace wine_prefixes {

using json_members::FolderAsWritten;
using json_members::json;
using json_members::Parsed;
using json_members::StringMember;

std::vector<FaugusGame> FaugusGames(std::string_view text) {
    std::vector<FaugusGame> games;
    const json list = Parsed(text);
    if (!list.is_array()) {
        return games;
    }
    for (const json& game : list) {
        const std::string* prefix = StringMember(game, "prefix");
        if (prefix == nullptr || HoldsControlCharacter(*prefix)) {
            continue;
        }
        // "~/Games/x//" becomes "~/Games/x", while "/" and "" both come out empty and drop the
        // game.
        std::string folder = FolderAsWritten(*prefix);
        if (folder.empty()) {
            continue;
        }
        const std::string* title = StringMember(game, "title");
        games.push_back(
            {std::move(folder), title == nullptr ? std::string() : TitleAsShown(*title)});
    }
    return games;
}

} // namespace wine_prefixes
