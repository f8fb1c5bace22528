#include "platform/files/extended_attributes.h"

#include <cerrno>
#include <string_view>
#include <sys/xattr.h>
#include <vector>

namespace platform {
namespace {

bool Unsupported(int err) {
    return err == ENOTSUP || err == ENOSYS;
}

// The names in a listing; an empty list when the file system keeps no attributes.
bool Names(ssize_t (*list)(const void*, char*, size_t), const void* file,
           std::vector<std::string>& names) {
    for (;;) {
        ssize_t size = list(file, nullptr, 0);
        if (size < 0) {
            return Unsupported(errno);
        }
        std::string buffer(static_cast<std::size_t>(size), '\0');
        size = list(file, buffer.data(), buffer.size());
        if (size < 0) {
            if (errno == ERANGE) {
                continue; // grew between the two calls
            }
            return Unsupported(errno);
        }
        buffer.resize(static_cast<std::size_t>(size));
        for (std::size_t at = 0; at < buffer.size();) {
            std::size_t end = buffer.find('\0', at);
            if (end == std::string::npos) {
                end = buffer.size();
            }
            if (end > at) {
                names.emplace_back(buffer, at, end - at);
            }
            at = end + 1;
        }
        return true;
    }
}

ssize_t ListPath(const void* file, char* list, size_t size) {
    return ::listxattr(static_cast<const char*>(file), list, size);
}

ssize_t ListFd(const void* file, char* list, size_t size) {
    return ::flistxattr(*static_cast<const int*>(file), list, size);
}

bool Value(const std::string& file, const std::string& name, std::string& value) {
    for (;;) {
        ssize_t size = ::getxattr(file.c_str(), name.c_str(), nullptr, 0);
        if (size < 0) {
            return false;
        }
        value.assign(static_cast<std::size_t>(size), '\0');
        size = ::getxattr(file.c_str(), name.c_str(), value.data(), value.size());
        if (size >= 0) {
            value.resize(static_cast<std::size_t>(size));
            return true;
        }
        if (errno != ERANGE) {
            return false;
        }
    }
}

} // namespace

bool CopyExtendedAttributes(const std::string& from, int to) {
    std::vector<std::string> wanted;
    std::vector<std::string> present;
    if (!Names(ListPath, from.c_str(), wanted) || !Names(ListFd, &to, present)) {
        return false;
    }
    for (const std::string& name : present) {
        bool kept = false;
        for (const std::string& w : wanted) {
            kept = kept || w == name;
        }
        if (!kept && ::fremovexattr(to, name.c_str()) != 0) {
            return false;
        }
    }
    std::string value;
    for (const std::string& name : wanted) {
        if (!Value(from, name, value) ||
            ::fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace platform
