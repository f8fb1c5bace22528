#include "tests/support/settled_file.h"

#include "platform/files/file_stamp.h"

#include <ctime>
#include <sys/stat.h>

namespace qmtest {

bool WaitUntilChangesShow(const std::filesystem::path& file) {
    // A few ticks of any kernel's clock; a coarse file system's two seconds are not waited.
    for (int attempt = 0; attempt < 200; ++attempt) {
        const timespec now = platform::FileClockNow();
        struct stat st {};
        if (::stat(file.c_str(), &st) != 0) {
            return false;
        }
        if (platform::ShowsLaterChanges(platform::StampOf(st), now)) {
            return true;
        }
        const timespec pause{0, 1000000};
        ::nanosleep(&pause, nullptr);
    }
    return false;
}

} // namespace qmtest
