// Commit on Windows: the system's own writer, one key at a time; it has no write of
// several keys, and its files are its own affair.
#include "settings/profile_writes.h"

#include "platform/win32.h"

namespace settings {

bool ProfileWrites::Commit() const {
    for (const File& file : m_files) {
        for (const Key& key : file.keys) {
            // The first failed write ends the save; the keys before it stay written.
            if (!WritePrivateProfileStringA(key.section.c_str(), key.key.c_str(), key.value.c_str(),
                                            file.path.c_str())) {
                return false;
            }
        }
    }
    return true;
}

} // namespace settings
