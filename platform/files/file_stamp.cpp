/*
 * Turns a stat result into a comparable stamp and judges, from its times and the clock, whether a
 * later write is bound to alter it. When the clock cannot be read, the answer leans towards not
 * settled.
 */
#include "platform/files/file_stamp.h"

#include <ctime>

namespace platform {
namespace {

// Two seconds cover the coarsest clock of a file system in use (FAT's).
constexpr std::int64_t kSettleSeconds = 2;

} // namespace

FileStamp StampOf(const struct stat& st) {
    return {static_cast<std::uint64_t>(st.st_dev),
            static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_size),
            st.st_mtim.tv_sec,
            st.st_mtim.tv_nsec,
            st.st_ctim.tv_sec,
            st.st_ctim.tv_nsec};
}

bool IsSettled(const FileStamp& stamp) {
    timespec now{};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0) {
        return false;
    }
    // Strictly less, on whole seconds: a file modified at second 100 is settled from 103 on, not
    // yet at 102.
    return stamp.modifiedSeconds + kSettleSeconds < now.tv_sec;
}

timespec FileClockNow() {
    timespec now{};
    if (::clock_gettime(CLOCK_REALTIME_COARSE, &now) != 0) {
        return timespec{}; // shows nothing as settled
    }
    return now;
}

bool ShowsLaterChanges(const FileStamp& stamp, const timespec& now) {
    // Both fractions being zero is taken as a sign of whole-second times, so the tick comparison
    // below would prove too little.
    if (stamp.changedNanoseconds == 0 && stamp.modifiedNanoseconds == 0) {
        return stamp.changedSeconds + kSettleSeconds < now.tv_sec;
    }
    return stamp.changedSeconds < now.tv_sec ||
           (stamp.changedSeconds == now.tv_sec && stamp.changedNanoseconds < now.tv_nsec);
}

} // namespace platform
