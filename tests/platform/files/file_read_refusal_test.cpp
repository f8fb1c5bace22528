// A settings path that names something other than a regular file, or a file no settings
// file could be, is refused at once: nothing blocks, nothing grows without end.
#include "child_process.h"

#include "platform/win32.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// What a read and a write of `path` end with, each in a child that an alarm stops if the
// call blocks: the error number, or 0 for success.
struct Outcome {
    int read = -1;
    int write = -1;
};

Outcome TryBoth(const std::string& path) {
    auto read = [&path]() -> int {
        char buffer[64];
        SetLastError(0);
        DWORD n = GetPrivateProfileStringA("Mul_Vantora", "Era", "", buffer, 64, path.c_str());
        return n == 0 ? static_cast<int>(GetLastError()) : 0;
    };
    auto write = [&path]() -> int {
        return WritePrivateProfileStringA("Mul_Vantora", "Era", "2", path.c_str())
                   ? 0
                   : static_cast<int>(GetLastError());
    };
    Outcome outcome;
    qmtest::ChildEnd r = qmtest::RunInChild(read, 20);
    qmtest::ChildEnd w = qmtest::RunInChild(write, 20);
    EXPECT_TRUE(r.exited) << "the read did not end by itself";
    EXPECT_TRUE(w.exited) << "the write did not end by itself";
    outcome.read = r.code;
    outcome.write = w.code;
    return outcome;
}

class SpecialFile : public testing::Test {
protected:
    std::string path() const { return (m_dir.path() / "scripts.ini").string(); }
    // Only the thing named scripts.ini is in the folder: no temporary file, nothing else.
    void ExpectNothingElse() const {
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.path()), {}), 1);
    }
    qmtest::TempDir m_dir;
};

TEST_F(SpecialFile, AFifoIsRefusedWithoutWaitingForAWriter) {
    ASSERT_EQ(::mkfifo(path().c_str(), 0644), 0);
    Outcome o = TryBoth(path());
    EXPECT_EQ(o.read, static_cast<int>(ERROR_NOT_SUPPORTED));
    EXPECT_EQ(o.write, static_cast<int>(ERROR_NOT_SUPPORTED));
    ExpectNothingElse();
}

TEST_F(SpecialFile, ALinkToAnEndlessDeviceIsRefused) {
    std::filesystem::create_symlink("/dev/zero", path());
    Outcome o = TryBoth(path());
    EXPECT_EQ(o.read, static_cast<int>(ERROR_NOT_SUPPORTED));
    EXPECT_EQ(o.write, static_cast<int>(ERROR_NOT_SUPPORTED));
    EXPECT_TRUE(std::filesystem::is_symlink(path()));
    ExpectNothingElse();
}

TEST_F(SpecialFile, ASocketIsRefused) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path().size(), sizeof address.sun_path);
    path().copy(address.sun_path, path().size());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    Outcome o = TryBoth(path());
    ::close(fd);
    EXPECT_EQ(o.read, static_cast<int>(ERROR_NOT_SUPPORTED));
    EXPECT_EQ(o.write, static_cast<int>(ERROR_NOT_SUPPORTED));
}

TEST_F(SpecialFile, AFolderIsAccessDenied) {
    std::filesystem::create_directory(path());
    Outcome o = TryBoth(path());
    EXPECT_EQ(o.read, static_cast<int>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(o.write, static_cast<int>(ERROR_ACCESS_DENIED));
}

// Sparse files: their size costs no disk.
TEST_F(SpecialFile, AFileBeyondTheCapIsRefusedAndOneAtItIsRead) {
    constexpr off_t kCap = off_t{64} << 20;
    std::string big = path();
    std::string atCap = (m_dir.path() / "sfc.ini").string();
    ASSERT_EQ(::truncate((qmtest::WriteBytes(big, ""), big.c_str()), kCap + 1), 0);
    ASSERT_EQ(::truncate((qmtest::WriteBytes(atCap, ""), atCap.c_str()), kCap), 0);
    Outcome o = TryBoth(big);
    EXPECT_EQ(o.read, static_cast<int>(ERROR_NOT_ENOUGH_MEMORY));
    EXPECT_EQ(o.write, static_cast<int>(ERROR_NOT_ENOUGH_MEMORY));
    struct stat st {};
    ASSERT_EQ(::stat(big.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, kCap + 1) << "left as it was";
    char buffer[8];
    SetLastError(0);
    EXPECT_EQ(GetPrivateProfileStringA("UI", "UIType", "", buffer, 8, atCap.c_str()), 0u);
    EXPECT_EQ(GetLastError(), 0u) << "a file at the cap is read: it only has no such key";
}

} // namespace
