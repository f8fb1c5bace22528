// How a settings file is written: replaced by a new file, or rewritten in place.
#pragma once

#include "platform/files/file_read.h"

#include <sys/types.h>
#include <vector>

namespace platform {

// Who writes: the process's effective user and groups.
struct Writer {
    uid_t user = 0;
    gid_t group = 0;
    std::vector<gid_t> groups; // supplementary groups

    static Writer Current();
    bool belongsTo(gid_t g) const;
};

enum class WriteMethod {
    Replace, // a new file renamed over the old: the old or the new, whatever happens
    InPlace, // the old file truncated and rewritten: all it is besides its bytes kept
};

// The rule careful editors follow. A file that does not exist yet is made by a replacement.
// An existing file is replaced only when the new file can be all the old one was besides
// its bytes: its only name (a second hard link would go on naming the old file), its owner
// (only root can give a file away) and its group (an owner can only choose a group it
// belongs to). Otherwise the file is rewritten in place. What cannot be told in advance, its
// extended attributes and whether its folder takes a new file, the replacement finds out by
// trying; when it cannot keep them, the file is rewritten in place after all.
WriteMethod ChooseWriteMethod(const FileInfo& file, const Writer& writer);

// Whether `writer` may write the existing file `path` itself, whatever its folder allows
// (a replacement needs only the folder): 0, or ERROR_ACCESS_DENIED. A file without any write
// bit is read-only to everyone, root included, as Windows' read-only attribute is.
DWORD CheckWriteAccess(const std::string& path, const FileInfo& file);

} // namespace platform
