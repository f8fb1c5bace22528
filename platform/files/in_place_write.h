// Rewriting a file in place, for files that a replacement would change in more than their
// bytes (a second hard link, an owner or group the writer cannot give a new file).
#pragma once

#include "platform/files/file_read.h"
#include "platform/win32.h"

#include <string>
#include <string_view>

namespace platform {

// Turns the file `target`, which held `oldBytes` when `old` was taken of it, into `newBytes`:
// what precedes the first changed byte is left as it is, the rest written, the file cut to
// its new length and flushed to the disk. The file keeps its inode, and with it its links,
// owner, group, mode and attributes. A crash in the middle can leave a torn file, which is
// why this is the second choice. A file that is no longer the one read, or no longer as
// long, is left alone with ERROR_SHARING_VIOLATION. Returns 0 or the Win32 error number.
DWORD RewriteInPlace(const std::string& target, std::string_view oldBytes,
                     std::string_view newBytes, const FileInfo& old);

} // namespace platform
