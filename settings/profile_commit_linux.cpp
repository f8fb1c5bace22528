// Commit on Linux: each file's keys in one write of our profile functions.
#include "settings/profile_writes.h"

#include "platform/profile/profile_batch.h"
#include "platform/win32.h"

namespace settings {

bool ProfileWrites::Commit() const {
    std::vector<platform::ProfileEntry> entries;
    for (const File& file : m_files) {
        entries.clear();
        for (const Key& key : file.keys) {
            entries.push_back({key.section.c_str(), key.key.c_str(), key.value.c_str()});
        }
        if (DWORD error = platform::WriteProfileStrings(file.path.c_str(), entries);
            error != ERROR_SUCCESS) {
            SetLastError(error);
            return false;
        }
    }
    return true;
}

} // namespace settings
