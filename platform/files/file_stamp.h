// What stat tells of a file that changes when its bytes do: which file it is (device and
// inode), its size and its times of change. A cached answer about a file holds while its
// stamp does.
#pragma once

#include <cstdint>
#include <ctime>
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

// The time the kernel stamps a file changed now with, or a later one: its coarse clock's
// current tick.
timespec FileClockNow();

// Whether every change made to the file from `now` (a FileClockNow taken before the stamp
// was) on must give it another stamp: its change time lies before `now`'s tick, so that a
// later change, stamped at that tick or after, cannot bear the same one. A file whose times
// are whole seconds (a file system with a coarse clock) must have been left alone two
// seconds longer.
bool ShowsLaterChanges(const FileStamp& stamp, const timespec& now);

} // namespace platform
