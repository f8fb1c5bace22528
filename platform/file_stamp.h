// What stat tells of a file that changes when its bytes do: which file it is (device and
// inode), its size and its times of change. A cached answer about a file holds while its
// stamp does.
#pragma once

#include <cstdint>
#include <sys/stat.h>

namespace platform {

struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const struct stat& st);

// Whether the file has been left alone long enough that a write still to come would show
// in its stamp: a file written within the last two seconds may be written again within
// the same tick of a coarse clock, its size unchanged, and so is never cached.
bool IsSettled(const FileStamp& stamp);

} // namespace platform
