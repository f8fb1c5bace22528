/*
 * Creates the program's folders and tests whether folders and files are the effective user's own,
 * with no write bit for others. Both functions refuse relative paths and end in the same ownership
 * test.
 */
#include "platform/files/private_folders.h"

#include "platform/errors/errno_map.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The user's own, and writable by the user alone (no write bit for the group or others).
bool OwnAndPrivate(const struct stat& st) {
    return st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

DWORD MakePrivateFolders(const std::string& folder) {
    if (!folder.starts_with('/')) {
        return ERROR_PATH_NOT_FOUND;
    }
    // For "/a/b" this stops at 2 and 4, making "/a" and then "/a/b"; starting at 1 skips the empty
    // name before the first slash.
    for (std::size_t at = 1; at <= folder.size(); ++at) {
        if (at != folder.size() && folder[at] != '/') {
            continue;
        }
        const std::string part = folder.substr(0, at);
        // EEXIST also comes back for a plain file of that name, so the type is checked after the
        // loop.
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return Win32ErrorFromErrno(errno, true);
        }
    }
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) {
        return Win32ErrorFromErrno(errno, true);
    }
    return S_ISDIR(st.st_mode) && OwnAndPrivate(st) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

DWORD CheckOwnFile(const std::string& file) {
    if (!file.starts_with('/')) {
        return ERROR_PATH_NOT_FOUND;
    }
    struct stat st {};
    // The minimum of 1 keeps the root: "/x" gives "/", while "/a/x" gives "/a".
    const std::string folder = file.substr(0, std::max<std::size_t>(file.rfind('/'), 1));
    if (::stat(folder.c_str(), &st) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? ERROR_SUCCESS // nothing there to believe
                                                   : Win32ErrorFromErrno(errno, true);
    }
    // The folder counts too, since whoever may write it could put another file in place.
    if (!OwnAndPrivate(st)) {
        return ERROR_ACCESS_DENIED;
    }
    if (::stat(file.c_str(), &st) != 0) {
        return errno == ENOENT ? ERROR_SUCCESS : Win32ErrorFromErrno(errno, true);
    }
    return OwnAndPrivate(st) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

} // namespace platform
