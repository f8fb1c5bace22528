/*
 * Reads a file whole and replaces one durably with plain POSIX calls. Both loops carry on after
 * partial transfers and retry when a signal interrupts the call.
 */
#include "floor_files.h"

#include "platform/files/unique_fd.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qmbench {

bool FileBytes::read(const std::string& path) {
    const platform::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0) {
        return false;
    }
    // The size is taken once: a file that shrinks meanwhile makes read return 0 and fails, while
    // bytes appended later are not read.
    const auto size = static_cast<std::size_t>(st.st_size);
    m_bytes.resize(size);
    std::size_t used = 0;
    while (used < size) {
        const ssize_t n = ::read(fd.get(), m_bytes.data() + used, size - used);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        used += static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteAllTo(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        // A write may take only part: if 4 of 10 bytes go out, the next round offers the remaining
        // 6.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool ReplaceDurably(const std::string& path, std::string_view bytes) {
    const std::string temp = path + ".floor";
    {
        platform::UniqueFd copy(
            ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        // The bytes are flushed before the rename, so that a crash cannot leave the final name on
        // unwritten data.
        if (!copy.valid() || !WriteAllTo(copy.get(), bytes) || ::fsync(copy.get()) != 0 ||
            !copy.close()) {
            return false;
        }
    }
    const std::string::size_type slash = path.find_last_of('/');
    // The slash is kept, so "/a.ini" gives "/" and not an empty path; a bare "a.ini" gives ".".
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        return false;
    }
    const platform::UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.valid() && ::fsync(dir.get()) == 0;
}

} // namespace qmbench
