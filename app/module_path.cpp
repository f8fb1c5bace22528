#include "app/module_path.h"

#include <string_view>
#include <unistd.h>

namespace app {

std::string ModulePath(const char* argv0) {
    char buffer[4096];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) {
        return argv0 != nullptr ? argv0 : "";
    }
    return WithoutDeletedMark(std::string(buffer, static_cast<std::size_t>(length)));
}

std::string WithoutDeletedMark(std::string path) {
    constexpr std::string_view kDeleted = " (deleted)";
    if (path.size() > kDeleted.size() && path.ends_with(kDeleted)) {
        path.resize(path.size() - kDeleted.size());
    }
    return path;
}

} // namespace app
