// The least a read or a careful write of a settings file needs, which the floors do: one
// read of the whole file into memory that is not cleared first, and one durable replace
// (a temporary file beside it, written, flushed, renamed over the file, the folder flushed
// so that the rename itself survives a crash). Nothing else: no look at what the file is,
// no owner, mode or attributes kept, no stale temporaries sought.
#pragma once

#include "platform/files/file_read.h"

#include <string>
#include <string_view>

namespace qmbench {

// A file's bytes, read again into the same memory while it is large enough.
class FileBytes {
public:
    // One open, one fstat and the reads to the end of the file. False on any failure.
    bool read(const std::string& path);
    std::string_view view() const { return m_bytes.view(); }

private:
    platform::ReadBuffer m_bytes;
};

// Writes all of `bytes` to the open file `fd`; false on failure.
bool WriteAllTo(int fd, std::string_view bytes);

// The durable replace of `path` by `bytes`; false on any failure.
bool ReplaceDurably(const std::string& path, std::string_view bytes);

} // namespace qmbench
