/*
 * Checks access to an existing file, then tries replacement if that method is chosen, with the
 * in-place rewrite as the fallback.
 */
#include "platform/files/file_write.h"

#include "platform/files/atomic_replace.h"
#include "platform/files/in_place_write.h"
#include "platform/files/write_method.h"

namespace platform {

DWORD WriteSettingsFile(const std::string& target, std::string_view oldBytes,
                        std::string_view newBytes, const FileInfo& old, DWORD injected) {
    if (old.exists) {
        if (DWORD error = CheckWriteAccess(target, old); error != ERROR_SUCCESS) {
            return error;
        }
    }
    if (ChooseWriteMethod(old, Writer::Current()) == WriteMethod::Replace) {
        ReplaceResult replaced = ReplaceFileAtomically(target, newBytes, old, injected);
        // Only cannotKeep leads on to the rewrite below; any other outcome, success or error, is
        // final.
        if (!replaced.cannotKeep) {
            return replaced.error;
        }
    }
    // The replacement was handed the fault itself; here it must stop the rewrite before the file
    // is opened.
    if (injected != 0) {
        return injected;
    }
    return RewriteInPlace(target, oldBytes, newBytes, old);
}

} // namespace platform
