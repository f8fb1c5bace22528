// Writing a settings file's new bytes the way that keeps everything else about it.
#pragma once

#include "platform/files/file_read.h"
#include "platform/win32.h"

#include <string>
#include <string_view>

namespace platform {

// Turns `target` (a file of this machine, no link; `old` and `oldBytes` as read from it)
// into `newBytes`. An existing file the writer could not write itself is refused with
// ERROR_ACCESS_DENIED whatever its folder allows. Otherwise the file is replaced or
// rewritten in place as ChooseWriteMethod and the replacement's attempt decide.
// `injected` is a fault a test asked for: the write fails with it before anything changes.
// Returns 0 or the Win32 error number.
DWORD WriteSettingsFile(const std::string& target, std::string_view oldBytes,
                        std::string_view newBytes, const FileInfo& old, DWORD injected);

} // namespace platform
