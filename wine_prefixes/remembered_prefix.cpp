#include "wine_prefixes/remembered_prefix.h"

#include "platform/own_profile.h"
#include "platform/private_folders.h"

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
// Room for any path this machine can name.
constexpr std::size_t kPathRoom = 4096;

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
    if (!file.starts_with('/')) {
        return ERROR_PATH_NOT_FOUND;
    }
    if (DWORD error = MakePrivateFolders(file.substr(0, file.rfind('/'))); error != ERROR_SUCCESS) {
        return error;
    }
    // Never written through a file of another's in the program's folder.
    if (DWORD error = CheckOwnFile(file); error != ERROR_SUCCESS) {
        return error;
    }
    return WriteOwnProfileString(file, game.c_str(), kKey, prefix.c_str());
}

void OfferFirst(std::vector<FoundPrefix>& found, const std::string& remembered) {
    auto it = std::find_if(found.begin(), found.end(),
                           [&](const FoundPrefix& p) { return p.path == remembered; });
    if (!remembered.empty() && it != found.end()) {
        std::rotate(found.begin(), it, it + 1);
    }
}

} // namespace wine_prefixes
