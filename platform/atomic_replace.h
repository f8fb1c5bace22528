// Replacing a file so that a reader, or the disk after a crash, sees the old file or the
// new one and never a mixture.
#pragma once

#include "platform/file_read.h"
#include "platform/win32.h"

#include <string>
#include <string_view>

namespace platform {

// Follows symbolic links from `path` to the file they end at, which need not exist yet, so
// that a write replaces the file a link points to and keeps the link. Returns 0 or the
// Win32 error number.
DWORD ResolveLinkTarget(const std::string& path, std::string& target);

// Writes `bytes` to a temporary file in the folder of `target`, flushes it to the disk,
// gives it the mode (and, when permitted, the owner) in `old`, renames it over `target` and
// flushes the folder. A new file gets mode 0666 less the umask. When `failBeforeRename` is
// not 0 (a fault a test injected), the temporary file is dropped instead of renamed and that
// error returned. Returns 0 or the Win32 error number; on failure `target` is untouched and
// no temporary file is left behind.
DWORD ReplaceFileAtomically(const std::string& target, std::string_view bytes, const FileInfo& old,
                            DWORD failBeforeRename);

} // namespace platform
