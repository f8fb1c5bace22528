/*
 * Writes a whole buffer at an offset, carrying on after short or interrupted writes; on false,
 * errno tells the cause.
 */
#include "platform/files/write_all.h"

#include <cerrno>
#include <unistd.h>

namespace platform {

bool WriteAll(int fd, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (n == 0) {
            errno = EIO; // no progress: the device takes no more
            return false;
        }
        // If 3 of 10 bytes went to offset 5, the remaining 7 go to offset 8.
        bytes.remove_prefix(static_cast<std::string_view::size_type>(n));
        offset += n;
    }
    return true;
}

} // namespace platform
