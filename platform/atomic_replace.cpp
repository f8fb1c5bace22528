#include "platform/atomic_replace.h"

#include "platform/errno_map.h"
#include "platform/unique_fd.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int kMaxLinkHops = 40;

std::string FolderOf(const std::string& path) {
    std::string::size_type slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Removes the temporary file unless it has become the target.
class TempFileGuard {
public:
    explicit TempFileGuard(std::string path) : m_path(std::move(path)) {}
    ~TempFileGuard() {
        if (!m_path.empty()) {
            ::unlink(m_path.c_str());
        }
    }
    TempFileGuard(const TempFileGuard&) = delete;
    TempFileGuard& operator=(const TempFileGuard&) = delete;

    void release() { m_path.clear(); }

private:
    std::string m_path;
};

mode_t NewFileMode() {
    // The umask can only be read by setting it; the program has a single thread.
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::string_view::size_type>(n));
    }
    return true;
}

void SyncFolder(const std::string& folder) {
    // The rename has already happened; a folder that cannot be flushed only leaves the
    // moment the new name reaches the disk to the system.
    UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) {
        ::fsync(dir.get());
    }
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

DWORD ReplaceFileAtomically(const std::string& target, std::string_view bytes, const FileInfo& old,
                            DWORD failBeforeRename) {
    std::string folder = FolderOf(target);
    // A dot name keeps a file left by a crash out of sight; the length cap keeps the name
    // within the file system's limit.
    std::string temp = folder + "/." + NameOf(target).substr(0, 200) + ".XXXXXX";
    UniqueFd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (!fd.valid()) {
        return errno == ENOENT ? ERROR_PATH_NOT_FOUND : Win32ErrorFromErrno(errno, true);
    }
    TempFileGuard guard(temp);
    if (!WriteAll(fd.get(), bytes)) {
        return Win32ErrorFromErrno(errno, true);
    }
    if (old.exists && (old.owner != ::geteuid() || old.group != ::getegid())) {
        if (::fchown(fd.get(), old.owner, old.group) != 0) {
            // Only root may give a file away; otherwise the writer owns the new file.
        }
    }
    // After the owner change, which may clear the set-id bits.
    if (::fchmod(fd.get(), old.exists ? old.mode : NewFileMode()) != 0) {
        return Win32ErrorFromErrno(errno, true);
    }
    if (::fsync(fd.get()) != 0 || !fd.close()) {
        return Win32ErrorFromErrno(errno, true);
    }
    if (failBeforeRename != 0) {
        return failBeforeRename;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        return Win32ErrorFromErrno(errno, true);
    }
    guard.release();
    SyncFolder(folder);
    return ERROR_SUCCESS;
}

} // namespace platform
