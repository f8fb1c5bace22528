// Replacing a file so that a reader, or the disk after a crash, sees the old file or the
// new one and never a mixture.
#pragma once

#include "platform/files/file_read.h"
#include "platform/win32.h"

#include <string>
#include <string_view>

namespace platform {

// Follows symbolic links from `path` to the file they end at, which need not exist yet, so
// that a write replaces the file a link points to and keeps the link. Returns 0 or the
// Win32 error number.
DWORD ResolveLinkTarget(const std::string& path, std::string& target);

struct ReplaceResult {
    DWORD error = ERROR_SUCCESS;
    // The replacement could not be made all the old file was (its owner, group or extended
    // attributes), or the folder takes no new file: nothing has changed, and the file is
    // better rewritten in place. `error` is then 0.
    bool cannotKeep = false;
};

// Writes `bytes` to a temporary file in the folder of `target`, gives it the owner, group,
// extended attributes and mode of the old file `old` (a new file gets mode 0666 less the
// umask), flushes it to the disk, renames it over `target` and flushes the folder, in that
// order: after a crash the folder names the old file or the complete new one. Temporary
// files left by writers that were killed are removed first. When `failBeforeRename` is
// not 0 (a fault a test injected), the temporary file is dropped instead of renamed and
// that error returned. On failure `target` is untouched and no temporary file is left.
ReplaceResult ReplaceFileAtomically(const std::string& target, std::string_view bytes,
                                    const FileInfo& old, DWORD failBeforeRename);

} // namespace platform
