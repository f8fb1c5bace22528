// The temporary files a replacement writes beside a settings file. Their names start with a
// dot and end in ".tmp", and carry the program's name and the writer's process id, so that
// nobody takes one for a settings file and the next writer can tell a live one from one
// left by a writer that was killed.
#pragma once

#include "platform/files/unique_fd.h"
#include "platform/win32.h"

#include <string>

namespace platform {

class TempFile {
public:
    TempFile() = default;
    // Removes the file unless it has become the target.
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    // Creates a new, empty temporary file for `target` in the target's folder and locks it
    // for as long as this object lives. Returns 0 or the errno value.
    int create(const std::string& target);

    int fd() const { return m_fd.get(); }
    const std::string& path() const { return m_path; }

    // The file now has the target's name: nothing to remove.
    void renamed() { m_path.clear(); }

private:
    UniqueFd m_fd;
    std::string m_path;
};

// Removes the temporary files of `target` whose writers are gone: no process holds their
// lock and no process runs under the id in their name. Failures are ignored: a stale file
// left behind does no harm but take room.
void RemoveStaleTemporaries(const std::string& target);

// The folder and the file name of a path of this machine.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

} // namespace platform
