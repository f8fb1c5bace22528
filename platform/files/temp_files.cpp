#include "platform/files/temp_files.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <signal.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::string_view kMark = ".quellmark-";
constexpr std::string_view kSuffix = ".tmp";

// Long names are cut so that the temporary name stays within the file system's limit.
std::string Stem(const std::string& target) {
    std::string stem(1, '.');
    stem.append(NameOf(target), 0, 200);
    stem.append(kMark);
    return stem;
}

struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};

// The writer's process id in a temporary name after its stem; 0 when there is none.
pid_t WriterOf(std::string_view rest) {
    int pid = 0;
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    if (error != std::errc{} || end == rest.data() || *end != '-' || pid <= 0) {
        return 0;
    }
    return pid;
}

bool IsRunning(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

} // namespace

std::string FolderOf(const std::string& path) {
    std::string::size_type slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

TempFile::~TempFile() {
    if (!m_path.empty()) {
        ::unlink(m_path.c_str());
    }
}

int TempFile::create(const std::string& target) {
    std::string name = FolderOf(target) + "/" + Stem(target) + std::to_string(::getpid()) +
                       "-XXXXXX" + std::string(kSuffix);
    UniqueFd fd(::mkostemps(name.data(), static_cast<int>(kSuffix.size()), O_CLOEXEC));
    if (!fd.valid()) {
        return errno;
    }
    m_path = std::move(name);
    // Held until the file is renamed or removed; a writer that dies lets go of it.
    if (::flock(fd.get(), LOCK_EX) != 0) {
        return errno;
    }
    m_fd = std::move(fd);
    return 0;
}

void RemoveStaleTemporaries(const std::string& target) {
    const std::string folder = FolderOf(target);
    const std::string stem = Stem(target);
    std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir) {
        return;
    }
    while (const dirent* entry = ::readdir(dir.get())) {
        std::string_view name(entry->d_name);
        if (!name.starts_with(stem) || !name.ends_with(kSuffix)) {
            continue;
        }
        pid_t writer = WriterOf(name.substr(stem.size()));
        if (writer == 0 || writer == ::getpid() || IsRunning(writer)) {
            continue;
        }
        // The lock tells a writer in another process namespace, whose id means nothing
        // here, from one that is gone.
        UniqueFd fd(::openat(::dirfd(dir.get()), entry->d_name,
                             O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st {};
        if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
            ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
            continue;
        }
        ::unlinkat(::dirfd(dir.get()), entry->d_name, 0);
    }
}

} // namespace platform
