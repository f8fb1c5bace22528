#include "platform/files/file_read.h"

#include "platform/errors/errno_map.h"
#include "platform/files/unique_fd.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

void Describe(const struct stat& st, FileInfo& info) {
    info.exists = true;
    info.mode = st.st_mode & 07777;
    info.owner = st.st_uid;
    info.group = st.st_gid;
    info.device = st.st_dev;
    info.inode = st.st_ino;
    info.links = st.st_nlink;
    info.stamp = StampOf(st);
}

} // namespace

DWORD RegularFileError(mode_t st_mode) {
    if (S_ISREG(st_mode)) {
        return ERROR_SUCCESS;
    }
    return S_ISDIR(st_mode) ? ERROR_ACCESS_DENIED : ERROR_NOT_SUPPORTED;
}

namespace {

// What ReadWholeFile does, leaving `bytes` as they are on failure. The bytes already there
// are room to read into: a buffer read into again is not cleared first.
// With `kept`, a file that still bears that stamp is not read and `*unchanged` is set.
template <class Bytes>
DWORD ReadInto(const std::string& path, Bytes& bytes, FileInfo& info, std::size_t maxBytes,
               const FileStamp* kept, bool* unchanged) {
    info = FileInfo{};
    // Looked at before it is opened: opening a device can have effects of its own.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        int err = errno;
        if (err == ENOENT) {
            DWORD notFound = NotFoundError(path);
            return notFound == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : notFound;
        }
        return Win32ErrorFromErrno(err, false);
    }
    if (DWORD error = RegularFileError(st.st_mode); error != ERROR_SUCCESS) {
        return error;
    }
    // Non-blocking, so that a FIFO put in its place since the look cannot hold the open.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) {
        int err = errno;
        return err == ENOENT ? NotFoundError(path) : Win32ErrorFromErrno(err, false);
    }
    if (::fstat(fd.get(), &st) != 0) {
        return Win32ErrorFromErrno(errno, false);
    }
    if (DWORD error = RegularFileError(st.st_mode); error != ERROR_SUCCESS) {
        return error;
    }
    if (static_cast<std::size_t>(st.st_size) > maxBytes) {
        return ERROR_NOT_ENOUGH_MEMORY;
    }
    Describe(st, info);
    if (kept != nullptr && info.stamp == *kept) {
        *unchanged = true;
        return ERROR_SUCCESS;
    }
    // The size is a hint only: a file may grow or shrink while it is read. One byte more
    // than the size lets the read that finds the end need no growth.
    std::size_t used = 0;
    const std::size_t room = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 4096;
    if (bytes.size() < room) {
        bytes.resize(room);
    }
    for (;;) {
        if (used == bytes.size()) {
            if (used > maxBytes) {
                return ERROR_NOT_ENOUGH_MEMORY;
            }
            bytes.resize(bytes.size() * 2 < maxBytes + 1 ? bytes.size() * 2 : maxBytes + 1);
        }
        ssize_t n = ::read(fd.get(), bytes.data() + used, bytes.size() - used);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Win32ErrorFromErrno(errno, false);
        }
        if (n == 0) {
            break;
        }
        used += static_cast<std::size_t>(n);
    }
    if (used > maxBytes) {
        return ERROR_NOT_ENOUGH_MEMORY;
    }
    bytes.resize(used);
    return ERROR_SUCCESS;
}

template <class Bytes>
DWORD ReadWhole(const std::string& path, Bytes& bytes, FileInfo& info, std::size_t maxBytes) {
    const DWORD error = ReadInto(path, bytes, info, maxBytes, nullptr, nullptr);
    if (error != ERROR_SUCCESS || !info.exists) {
        bytes.clear();
    }
    return error;
}

template <class Bytes>
DWORD Reread(const std::string& path, const FileStamp& kept, Bytes& bytes, FileInfo& info,
             bool& unchanged, std::size_t maxBytes) {
    unchanged = false;
    const DWORD error = ReadInto(path, bytes, info, maxBytes, &kept, &unchanged);
    if (!unchanged && (error != ERROR_SUCCESS || !info.exists)) {
        bytes.clear();
    }
    return error;
}

} // namespace

void ReadBuffer::resize(std::size_t size) {
    if (size > m_room) {
        std::unique_ptr<char[]> grown = std::make_unique_for_overwrite<char[]>(size);
        if (m_size > 0) {
            std::memcpy(grown.get(), m_data.get(), m_size);
        }
        m_data = std::move(grown);
        m_room = size;
    }
    m_size = size;
}

DWORD ReadWholeFile(const std::string& path, std::string& bytes, FileInfo& info,
                    std::size_t maxBytes) {
    return ReadWhole(path, bytes, info, maxBytes);
}

DWORD RereadWholeFile(const std::string& path, const FileStamp& kept, std::string& bytes,
                      FileInfo& info, bool& unchanged, std::size_t maxBytes) {
    return Reread(path, kept, bytes, info, unchanged, maxBytes);
}

DWORD ReadWholeFile(const std::string& path, ReadBuffer& bytes, FileInfo& info,
                    std::size_t maxBytes) {
    return ReadWhole(path, bytes, info, maxBytes);
}

DWORD RereadWholeFile(const std::string& path, const FileStamp& kept, ReadBuffer& bytes,
                      FileInfo& info, bool& unchanged, std::size_t maxBytes) {
    return Reread(path, kept, bytes, info, unchanged, maxBytes);
}

} // namespace platform
