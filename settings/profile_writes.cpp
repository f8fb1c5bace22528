// Gathering a save's keys per file; each system's Commit is in a file of its own.
#include "settings/profile_writes.h"

#include <algorithm>

namespace settings {

void ProfileWrites::Add(const std::string& path, const char* section, const char* key,
                        std::string value) {
    auto file =
        std::find_if(m_files.begin(), m_files.end(), [&](const File& f) { return f.path == path; });
    if (file == m_files.end()) {
        m_files.push_back({path, {}});
        file = m_files.end() - 1;
    }
    file->keys.push_back({section, key, std::move(value)});
}

} // namespace settings
