// Reads on Linux: our profile functions read all of a section's keys at once.
#include "settings/profile_reads.h"

#include "platform/profile/profile_batch.h"

#include <vector>

namespace settings {

DWORD ReadProfileValues(const std::string& path, const char* section,
                        std::span<ProfileValue> values) {
    std::vector<platform::ProfileRead> reads;
    reads.reserve(values.size());
    for (const ProfileValue& value : values) {
        reads.push_back({value.key});
    }
    const DWORD error = platform::ReadProfileStrings(path.c_str(), section, reads);
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::string& text = reads[i].value;
        // As a buffer of kValueSize characters holds it.
        if (text.size() > kValueSize - 1) {
            text.resize(kValueSize - 1);
        }
        values[i].text = std::move(text);
    }
    return error;
}

} // namespace settings
