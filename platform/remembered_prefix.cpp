#include "platform/remembered_prefix.h"

#include "platform/errno_map.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace platform {
namespace {

constexpr const char* kFolder = "/quellmark";
constexpr const char* kFileName = "/wine-prefixes.ini";
constexpr const char* kKey = "Prefix";
// Room for any path this machine can name.
constexpr DWORD kPathRoom = 4096;

// Makes the folder and those above it that are missing, readable by the user alone, as
// configuration folders are.
DWORD MakeFolders(const std::string& folder) {
    for (std::size_t at = 1; at <= folder.size(); ++at) {
        if (at != folder.size() && folder[at] != '/') {
            continue;
        }
        const std::string part = folder.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return Win32ErrorFromErrno(errno, true);
        }
    }
    return ERROR_SUCCESS;
}

} // namespace

std::string RememberedPrefixFile(const PrefixSearch& search) {
    return ConfigHome(search) + kFolder + kFileName;
}

std::string RememberedPrefix(const std::string& file, const std::string& game) {
    std::string value(kPathRoom, '\0');
    DWORD length =
        GetPrivateProfileStringA(game.c_str(), kKey, "", value.data(), kPathRoom, file.c_str());
    value.resize(length);
    return value;
}

DWORD RememberPrefix(const std::string& file, const std::string& game, const std::string& prefix) {
    if (DWORD error = MakeFolders(file.substr(0, file.rfind('/'))); error != ERROR_SUCCESS) {
        return error;
    }
    if (!WritePrivateProfileStringA(game.c_str(), kKey, prefix.c_str(), file.c_str())) {
        return GetLastError();
    }
    return ERROR_SUCCESS;
}

void OfferFirst(std::vector<FoundPrefix>& found, const std::string& remembered) {
    auto it = std::find_if(found.begin(), found.end(),
                           [&](const FoundPrefix& p) { return p.path == remembered; });
    if (!remembered.empty() && it != found.end()) {
        std::rotate(found.begin(), it, it + 1);
    }
}

} // namespace platform
