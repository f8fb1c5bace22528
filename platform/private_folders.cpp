#include "platform/private_folders.h"

#include "platform/errno_map.h"

#include <cerrno>
#include <sys/stat.h>

namespace platform {

DWORD MakePrivateFolders(const std::string& folder) {
    if (!folder.starts_with('/')) {
        return ERROR_PATH_NOT_FOUND;
    }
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

} // namespace platform
