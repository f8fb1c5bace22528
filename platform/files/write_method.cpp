#include "platform/files/write_method.h"

#include "platform/errors/errno_map.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

Writer Writer::Current() {
    Writer writer;
    writer.user = ::geteuid();
    writer.group = ::getegid();
    int count = ::getgroups(0, nullptr);
    if (count > 0) {
        writer.groups.resize(static_cast<std::size_t>(count));
        count = ::getgroups(count, writer.groups.data());
        writer.groups.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    }
    return writer;
}

bool Writer::belongsTo(gid_t g) const {
    return g == group || std::find(groups.begin(), groups.end(), g) != groups.end();
}

WriteMethod ChooseWriteMethod(const FileInfo& file, const Writer& writer) {
    if (!file.exists) {
        return WriteMethod::Replace;
    }
    if (file.links > 1) {
        return WriteMethod::InPlace;
    }
    if (writer.user == 0) {
        return WriteMethod::Replace;
    }
    if (file.owner != writer.user || !writer.belongsTo(file.group)) {
        return WriteMethod::InPlace;
    }
    return WriteMethod::Replace;
}

DWORD CheckWriteAccess(const std::string& path, const FileInfo& file) {
    if ((file.mode & 0222) == 0) {
        return ERROR_ACCESS_DENIED;
    }
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        return Win32ErrorFromErrno(errno, true);
    }
    return ERROR_SUCCESS;
}

} // namespace platform
