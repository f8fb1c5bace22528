// The order of the system calls that make a write durable, seen through wrappers the linker
// puts around them in this test alone. A kill cannot show a missing flush; this can: the
// new file's bytes reach the disk before its name replaces the old one, and the folder is
// flushed after that, so that a crash leaves the old file or the whole new one.
#include "platform/win32.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace {

struct Call {
    std::string what; // "write", "truncate", "flush", "rename"
    std::string path; // the file the call acted on; for a rename, its new name
    std::string from; // for a rename, its old name
};

bool recording = false;
std::vector<Call>& Calls() {
    static std::vector<Call> calls;
    return calls;
}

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

namespace {

class Durability : public testing::Test {
protected:
    std::vector<Call> Write(const char* value) {
        Calls().clear();
        recording = true;
        BOOL written = WritePrivateProfileStringA("Mul_Vantora", "Era", value, file().c_str());
        recording = false;
        EXPECT_TRUE(written);
        return Calls();
    }
    std::string folder() const { return m_dir.path().string(); }
    std::string file() const { return folder() + "/scripts.ini"; }

    qmtest::TempDir m_dir;
};

// Where the first call of this kind on this path is; the number of calls when none is.
std::size_t Find(const std::vector<Call>& calls, const std::string& what, const std::string& path) {
    auto it = std::find_if(calls.begin(), calls.end(),
                           [&](const Call& c) { return c.what == what && c.path == path; });
    return static_cast<std::size_t>(it - calls.begin());
}

std::size_t FindLast(const std::vector<Call>& calls, const std::string& what,
                     const std::string& path) {
    for (std::size_t i = calls.size(); i > 0; --i) {
        if (calls[i - 1].what == what && calls[i - 1].path == path) {
            return i - 1;
        }
    }
    return calls.size();
}

void ExpectDurableReplace(const std::vector<Call>& calls, const std::string& file,
                          const std::string& folder) {
    std::size_t rename = Find(calls, "rename", file);
    ASSERT_LT(rename, calls.size()) << "the file was not replaced";
    const std::string temp = calls[rename].from;
    std::size_t lastWrite = FindLast(calls, "write", temp);
    std::size_t flush = FindLast(calls, "flush", temp);
    std::size_t folderFlush = FindLast(calls, "flush", folder);
    EXPECT_LT(lastWrite, flush) << "the new bytes are flushed after they are written";
    EXPECT_LT(flush, rename) << "and before the new file takes the old one's name";
    EXPECT_LT(rename, folderFlush) << "the folder is flushed once it holds the new name";
    EXPECT_LT(folderFlush, calls.size());
}

TEST_F(Durability, ANewFileIsFlushedThenNamedThenItsFolderFlushed) {
    ExpectDurableReplace(Write("1"), file(), folder());
}

TEST_F(Durability, AReplacementIsFlushedThenRenamedThenItsFolderFlushed) {
    qmtest::WriteBytes(file(), "[Mul_Vantora]\r\nEra=1\r\n");
    ExpectDurableReplace(Write("2"), file(), folder());
}

TEST_F(Durability, ARewriteInPlaceIsFlushedAfterItsLastChange) {
    qmtest::WriteBytes(file(), "[Mul_Vantora]\r\nEra=100\r\n");
    ASSERT_EQ(::link(file().c_str(), (folder() + "/backup.ini").c_str()), 0);
    std::vector<Call> calls = Write("2");
    EXPECT_EQ(Find(calls, "rename", file()), calls.size()) << "a second link keeps the file";
    std::size_t write = FindLast(calls, "write", file());
    std::size_t truncate = FindLast(calls, "truncate", file());
    std::size_t flush = FindLast(calls, "flush", file());
    ASSERT_LT(write, calls.size());
    ASSERT_LT(truncate, calls.size()) << "the shorter text is cut to its length";
    EXPECT_LT(write, flush);
    EXPECT_LT(truncate, flush);
    EXPECT_LT(flush, calls.size());
}

} // namespace
