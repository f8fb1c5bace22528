#include "platform/file_read.h"

#include "platform/errno_map.h"
#include "platform/unique_fd.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

DWORD ReadWholeFile(const std::string& path, std::string& bytes, FileInfo& info) {
    info = FileInfo{};
    bytes.clear();
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        int err = errno;
        if (err == ENOENT) {
            DWORD notFound = NotFoundError(path);
            return notFound == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : notFound;
        }
        return Win32ErrorFromErrno(err, false);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        return Win32ErrorFromErrno(errno, false);
    }
    if (S_ISDIR(st.st_mode)) {
        return ERROR_ACCESS_DENIED;
    }
    info.exists = true;
    info.mode = st.st_mode & 07777;
    info.owner = st.st_uid;
    info.group = st.st_gid;
    // The size is a hint only: a file may grow or shrink while it is read. One byte more
    // than the size lets the read that finds the end need no growth.
    std::string::size_type used = 0;
    bytes.resize(S_ISREG(st.st_mode) && st.st_size > 0
                     ? static_cast<std::string::size_type>(st.st_size) + 1
                     : 65536);
    for (;;) {
        if (used == bytes.size()) {
            bytes.resize(bytes.size() * 2);
        }
        ssize_t n = ::read(fd.get(), bytes.data() + used, bytes.size() - used);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            int err = errno;
            bytes.clear();
            return Win32ErrorFromErrno(err, false);
        }
        if (n == 0) {
            break;
        }
        used += static_cast<std::string::size_type>(n);
    }
    bytes.resize(used);
    return ERROR_SUCCESS;
}

} // namespace platform
