// Reading a whole file into memory, with what a later write must keep of it.
#pragma once

#include "platform/files/file_stamp.h"
#include "platform/win32.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform {

// The largest settings file read: far beyond any real one, small enough that a file that
// never ends (a device, a runaway writer) cannot exhaust the memory.
inline constexpr std::size_t kMaxSettingsFileBytes = std::size_t{64} << 20;

struct FileInfo {
    bool exists = false;
    mode_t mode = 0; // permission bits
    uid_t owner = 0;
    gid_t group = 0;
    dev_t device = 0;
    ino_t inode = 0;
    nlink_t links = 0;
    FileStamp stamp; // as the file was when it was opened
};

// Memory a file is read into, as a string would hold it, except that the bytes it grows by
// are not cleared first: a large file read into fresh memory is then written once, by the
// read, not twice. Its room is kept and reused by the next read into it.
class ReadBuffer {
public:
    std::string_view view() const { return {m_data.get(), m_size}; }
    char* data() { return m_data.get(); }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    void clear() { m_size = 0; }
    // Keeps the first `size` bytes held (all of them when it grows); the bytes it grows by
    // are whatever the memory holds.
    void resize(std::size_t size);

private:
    std::unique_ptr<char[]> m_data;
    std::size_t m_size = 0;
    std::size_t m_room = 0;
};

// Whether `st` is something a settings file may be; 0, or the Win32 error for what it is
// instead: a folder is ERROR_ACCESS_DENIED, as Windows says; a FIFO, socket or device is
// ERROR_NOT_SUPPORTED, since opening one could block or never end.
DWORD RegularFileError(mode_t st_mode);

// Reads all of `path` (following symbolic links), at most `maxBytes` of it. A missing file
// is not a failure here: `info.exists` is false and the result 0. Anything but a regular
// file is refused without being opened for long enough to block; a larger file is
// ERROR_NOT_ENOUGH_MEMORY. Returns 0 or the Win32 error number; `bytes` holds the file's
// bytes, or none. A string read into again is not cleared first: its room is reused.
DWORD ReadWholeFile(const std::string& path, std::string& bytes, FileInfo& info,
                    std::size_t maxBytes = kMaxSettingsFileBytes);

// As ReadWholeFile, except that a file opened now that still bears the stamp `kept` is not
// read: `unchanged` is then true, `bytes` are left as they are and `info` describes the
// file. Otherwise `unchanged` is false and `bytes` hold what was read (their room reused).
DWORD RereadWholeFile(const std::string& path, const FileStamp& kept, std::string& bytes,
                      FileInfo& info, bool& unchanged,
                      std::size_t maxBytes = kMaxSettingsFileBytes);

// The same two reads into a ReadBuffer.
DWORD ReadWholeFile(const std::string& path, ReadBuffer& bytes, FileInfo& info,
                    std::size_t maxBytes = kMaxSettingsFileBytes);
DWORD RereadWholeFile(const std::string& path, const FileStamp& kept, ReadBuffer& bytes,
                      FileInfo& info, bool& unchanged,
                      std::size_t maxBytes = kMaxSettingsFileBytes);

} // namespace platform
