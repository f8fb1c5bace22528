#include "wine_prefixes/remembered_prefix.h"

#include "platform/files/private_folders.h"
#include "platform/profile/own_profile.h"
#include "wine_prefixes/game_folder.h"

#include <algorithm>

namespace wine_prefixes {

using platform::CheckOwnFile;
using platform::MakePrivateFolders;
using platform::ReadOwnProfileString;
using platform::WriteOwnProfileString;

namespace {

constexpr const char* kFolder = "/quellmark";
constexpr const char* kFileName = "/wine-prefixes.ini";
constexpr const char* kKey = "Prefix";
constexpr const char* kGameFolderKey = "GameFolder";
// Room for any path this machine can name.
constexpr std::size_t kPathRoom = 4096;

// The program's folder made private, and the file in it one of the player's own: it is
// never written through a file of another's.
DWORD MakeOwnFileWritable(const std::string& file) {
    if (!file.starts_with('/')) {
        return ERROR_PATH_NOT_FOUND;
    }
    if (DWORD error = MakePrivateFolders(file.substr(0, file.rfind('/'))); error != ERROR_SUCCESS) {
        return error;
    }
    return CheckOwnFile(file);
}

} // namespace

std::string RememberedPrefixFile(const PrefixSearch& search) {
    std::string folder = ConfigHome(search);
    return folder.empty() ? folder : folder + kFolder + kFileName;
}

std::string RememberedPrefix(const std::string& file, const std::string& game) {
    // A choice another account could have written is no choice of the player's.
    if (CheckOwnFile(file) != ERROR_SUCCESS) {
        return {};
    }
    return ReadOwnProfileString(file, game.c_str(), kKey, kPathRoom);
}

DWORD RememberPrefix(const std::string& file, const std::string& game, const std::string& prefix) {
    if (DWORD error = MakeOwnFileWritable(file); error != ERROR_SUCCESS) {
        return error;
    }
    return WriteOwnProfileString(file, game.c_str(), kKey, prefix.c_str());
}

std::string RememberedGameFolder(const std::string& file, const std::string& game) {
    if (CheckOwnFile(file) != ERROR_SUCCESS) {
        return {};
    }
    std::string folder = ReadOwnProfileString(file, game.c_str(), kGameFolderKey, kPathRoom);
    // A folder that no longer holds the game is no choice to offer.
    return !folder.empty() && WhyNotAGameFolder(folder).empty() ? folder : std::string();
}

// Both keys in one write: the file never holds a prefix and a game folder at once.
DWORD RememberChoice(const std::string& file, const std::string& game, const FoundPrefix& chosen) {
    if (DWORD error = MakeOwnFileWritable(file); error != ERROR_SUCCESS) {
        return error;
    }
    const std::string prefix = chosen.isGameFolder ? std::string() : chosen.path;
    const std::string folder = chosen.isGameFolder ? chosen.path : std::string();
    const platform::ProfileEntry entries[] = {{game.c_str(), kKey, prefix.c_str()},
                                              {game.c_str(), kGameFolderKey, folder.c_str()}};
    return platform::WriteOwnProfileStrings(file, entries);
}

void OfferFirst(std::vector<FoundPrefix>& found, const std::string& remembered) {
    auto it = std::find_if(found.begin(), found.end(),
                           [&](const FoundPrefix& p) { return p.path == remembered; });
    if (!remembered.empty() && it != found.end()) {
        std::rotate(found.begin(), it, it + 1);
    }
}

} // namespace wine_prefixes
