/*
 * Logs the fsync, rename, pwrite and ftruncate calls of one settings write in the order they are
 * made. Durability::Write empties the log, records around a single write and returns a copy, in
 * which Find and FindLast give positions a test can compare. The log and its switch are globals
 * without a lock, so recorded calls must come from one thread at a time.
 */
#include "write_calls.h"

#include "platform/win32.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace {

using qmtest::Call;

bool recording = false;
std::vector<Call>& Calls() {
    static std::vector<Call> calls;
    return calls;
}

// Gives the name the open file has at this moment, so a file flushed before its rename is logged
// under its old name. readlink adds no terminating NUL, hence the length from n; a failure gives
// an empty path.
std::string PathOf(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    ssize_t n = ::readlink(link, target, sizeof target);
    return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
}

void Record(const char* what, std::string path, std::string from = {}) {
    if (recording) {
        Calls().push_back({what, std::move(path), std::move(from)});
    }
}

} // namespace

extern "C" {
int __real_fsync(int fd);
int __real_rename(const char* from, const char* to);
ssize_t __real_pwrite(int fd, const void* data, size_t size, off_t offset);
int __real_ftruncate(int fd, off_t length);

// Logging comes before the real call, so a call that fails is logged too and the errno it sets
// reaches the caller untouched.
int __wrap_fsync(int fd) {
    Record("flush", PathOf(fd));
    return __real_fsync(fd);
}
int __wrap_rename(const char* from, const char* to) {
    Record("rename", to, from);
    return __real_rename(from, to);
}
ssize_t __wrap_pwrite(int fd, const void* data, size_t size, off_t offset) {
    Record("write", PathOf(fd));
    return __real_pwrite(fd, data, size, offset);
}
int __wrap_ftruncate(int fd, off_t length) {
    Record("truncate", PathOf(fd));
    return __real_ftruncate(fd, length);
}
}

namespace qmtest {

std::vector<Call> Durability::Write(const char* value) {
    Calls().clear();
    recording = true;
    BOOL written = WritePrivateProfileStringA("Mul_Vantora", "Era", value, file().c_str());
    recording = false;
    EXPECT_TRUE(written);
    return Calls();
}

std::size_t Find(const std::vector<Call>& calls, const std::string& what, const std::string& path) {
    auto it = std::find_if(calls.begin(), calls.end(),
                           [&](const Call& c) { return c.what == what && c.path == path; });
    return static_cast<std::size_t>(it - calls.begin());
}

std::size_t FindLast(const std::vector<Call>& calls, const std::string& what,
                     const std::string& path) {
    // i stays one above the index it checks, so the unsigned count can stop at 0 without wrapping.
    for (std::size_t i = calls.size(); i > 0; --i) {
        if (calls[i - 1].what == what && calls[i - 1].path == path) {
            return i - 1;
        }
    }
    return calls.size();
}

} // namespace qmtest
