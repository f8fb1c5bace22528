#include "platform/files/atomic_replace.h"

#include "platform/errors/errno_map.h"
#include "platform/files/extended_attributes.h"
#include "platform/files/temp_files.h"
#include "platform/files/unique_fd.h"
#include "platform/files/write_all.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int kMaxLinkHops = 40;

mode_t NewFileMode() {
    // The umask can only be read by setting it; the program has a single thread.
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void SyncFolder(const std::string& folder) {
    // The rename has already happened; a folder that cannot be flushed only leaves the
    // moment the new name reaches the disk to the system.
    UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) {
        ::fsync(dir.get());
    }
}

ReplaceResult Failed(int err) {
    return {Win32ErrorFromErrno(err, true), false};
}

// Gives the temporary file the old file's owner, group and extended attributes.
bool TakeOver(const std::string& target, int fd, const FileInfo& old) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        return false;
    }
    if ((st.st_uid != old.owner || st.st_gid != old.group) &&
        ::fchown(fd, old.owner, old.group) != 0) {
        return false;
    }
    return CopyExtendedAttributes(target, fd);
}

} // namespace

DWORD ResolveLinkTarget(const std::string& path, std::string& target) {
    std::string current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0) {
            if (errno == ENOENT) {
                target = current;
                return ERROR_SUCCESS;
            }
            return errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : Win32ErrorFromErrno(errno, false);
        }
        if (!S_ISLNK(st.st_mode)) {
            target = current;
            return ERROR_SUCCESS;
        }
        char link[4096];
        ssize_t n = ::readlink(current.c_str(), link, sizeof link);
        if (n < 0) {
            return Win32ErrorFromErrno(errno, false);
        }
        if (static_cast<std::size_t>(n) == sizeof link) {
            return ERROR_FILENAME_EXCED_RANGE;
        }
        std::string next(link, static_cast<std::string::size_type>(n));
        current = !next.empty() && next[0] == '/' ? next : FolderOf(current) + "/" + next;
    }
    return ERROR_PATH_NOT_FOUND;
}

ReplaceResult ReplaceFileAtomically(const std::string& target, std::string_view bytes,
                                    const FileInfo& old, DWORD failBeforeRename) {
    RemoveStaleTemporaries(target);
    TempFile temp;
    if (int err = temp.create(target); err != 0) {
        if (err == ENOENT) {
            return {ERROR_PATH_NOT_FOUND, false};
        }
        // A folder closed to the writer may still hold a file the writer may change.
        if (old.exists && (err == EACCES || err == EPERM)) {
            return {ERROR_SUCCESS, true};
        }
        return Failed(err);
    }
    if (!WriteAll(temp.fd(), bytes, 0)) {
        return Failed(errno);
    }
    if (old.exists && !TakeOver(target, temp.fd(), old)) {
        return {ERROR_SUCCESS, true};
    }
    // After the owner change, which may clear the set-id bits.
    if (::fchmod(temp.fd(), old.exists ? old.mode : NewFileMode()) != 0) {
        return Failed(errno);
    }
    if (::fsync(temp.fd()) != 0) {
        return Failed(errno);
    }
    if (failBeforeRename != 0) {
        return {failBeforeRename, false};
    }
    if (::rename(temp.path().c_str(), target.c_str()) != 0) {
        return Failed(errno);
    }
    temp.renamed();
    SyncFolder(FolderOf(target));
    return {};
}

} // namespace platform
