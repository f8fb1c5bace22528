// Reads on Windows: the system's own function, one key at a time.
#include "settings/profile_reads.h"

#include <algorithm>

namespace settings {

DWORD ReadProfileValues(const std::string& path, const char* section,
                        std::span<ProfileValue> values) {
    DWORD error = ERROR_SUCCESS;
    for (ProfileValue& value : values) {
        char text[kValueSize];
        SetLastError(ERROR_SUCCESS);
        const DWORD count =
            GetPrivateProfileStringA(section, value.key, "", text, kValueSize, path.c_str());
        error = GetLastError();
        if (IsReadFailure(error)) {
            return error;
        }
        value.text.assign(text, std::min(count, kValueSize - 1));
    }
    return error;
}

} // namespace settings
