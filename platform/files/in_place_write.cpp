/*
 * Overwrites an existing file through one descriptor, from the first differing byte on. The checks
 * use that descriptor, not the path, so they hold for the very file that is written.
 */
#include "platform/files/in_place_write.h"

#include "platform/errors/errno_map.h"
#include "platform/files/unique_fd.h"
#include "platform/files/write_all.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

DWORD RewriteInPlace(const std::string& target, std::string_view oldBytes,
                     std::string_view newBytes, const FileInfo& old) {
    // Without O_TRUNC, since the unchanged leading bytes are never written again; O_NONBLOCK keeps
    // a FIFO from stalling the open.
    UniqueFd fd(::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) {
        return Win32ErrorFromErrno(errno, true);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        return Win32ErrorFromErrno(errno, true);
    }
    if (DWORD error = RegularFileError(st.st_mode); error != ERROR_SUCCESS) {
        return error;
    }
    if (st.st_dev != old.device || st.st_ino != old.inode ||
        static_cast<std::size_t>(st.st_size) != oldBytes.size()) {
        return ERROR_SHARING_VIOLATION;
    }
    auto [changed, unused] =
        std::mismatch(oldBytes.begin(), oldBytes.end(), newBytes.begin(), newBytes.end());
    // From "abcd" to "abXd", this is 2 and "Xd" goes to offset 2; to "ab", nothing is written and
    // the cut below does the work.
    auto from = static_cast<std::size_t>(changed - oldBytes.begin());
    if (!WriteAll(fd.get(), newBytes.substr(from), static_cast<off_t>(from))) {
        return Win32ErrorFromErrno(errno, true);
    }
    if (newBytes.size() < oldBytes.size() &&
        ::ftruncate(fd.get(), static_cast<off_t>(newBytes.size())) != 0) {
        return Win32ErrorFromErrno(errno, true);
    }
    if (::fsync(fd.get()) != 0 || !fd.close()) {
        return Win32ErrorFromErrno(errno, true);
    }
    return ERROR_SUCCESS;
}

} // namespace platform
