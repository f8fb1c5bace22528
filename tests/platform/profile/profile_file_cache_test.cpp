// The profile read keeps a file's reading while the file's stamp is unchanged: many keys of
// one file read it once, and a file changed in any way is read again, never answered from
// the old reading.
#include "platform/win32.h"
#include "tests/platform/seam/test_seam.h"
#include "tests/support/settled_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads one key through the public call and cuts the buffer to the returned length, which leaves
// out the closing NUL. The last error is cleared first, so what GetLastError gives after this
// helper comes from this read and not from an earlier call.
std::string Read(const std::filesystem::path& file, const char* key) {
    char value[64];
    SetLastError(ERROR_SUCCESS);
    DWORD n =
        GetPrivateProfileStringA("Mul_Vantora", key, "<none>", value, sizeof value, file.c_str());
    return std::string(value, n);
}

// Writes `bytes` over the start of the file in place: the same inode, the same size.
void Overwrite(const std::filesystem::path& file, const std::string& bytes) {
    // Without O_TRUNC the bytes past the written ones stay, so a text shorter than the file
    // changes its start and leaves its length alone.
    int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

class ProfileCache : public testing::Test {
protected:
    // Every test starts from a forgotten cache and a freshly written file. A failed ASSERT here
    // makes gtest skip the test's body.
    void SetUp() override {
        platform::test::ForgetProfileFiles();
        qmtest::WriteBytes(file(), "[Other]\r\nera=9\r\n[Mul_Vantora]\r\nera=1\r\ntype=0\r\n"
                                   "hull=-1\r\n");
        ASSERT_TRUE(qmtest::WaitUntilChangesShow(file()));
    }
    std::filesystem::path file() const { return m_dir.path() / "scripts.ini"; }

private:
    qmtest::TempDir m_dir;
};

TEST_F(ProfileCache, ManyKeysOfAnUnchangedFileReadItOnce) {
    // The counter is compared as a difference, so reads made before this point do not matter.
    const int before = platform::test::ProfileFileReads();
    EXPECT_EQ(Read(file(), "era"), "1");
    EXPECT_EQ(Read(file(), "type"), "0");
    EXPECT_EQ(Read(file(), "hull"), "-1");
    EXPECT_EQ(Read(file(), "missing"), "<none>");
    // Another spelling of a key already asked for is also answered from the one reading.
    EXPECT_EQ(Read(file(), "ERA"), "1");
    EXPECT_EQ(platform::test::ProfileFileReads() - before, 1);
}

TEST_F(ProfileCache, AFileChangedBetweenTwoReadsIsReadAgain) {
    struct Change {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        std::string era; // what the second read gives
        DWORD error;     // and the last error it leaves
    };
    const Change changes[] = {
        {"same size, modification time put back",
         [](const std::filesystem::path& f) {
             // The times are taken before the overwrite, since afterwards the old modification
             // time would be lost.
             struct stat st {};
             ASSERT_EQ(::stat(f.c_str(), &st), 0);
             // These bytes match the file's start except for one digit, era=1 becoming era=7; the
             // type and hull lines behind them stay. With inode, size and modification time all
             // equal, the status change time is left to tell the files apart, and utimensat cannot
             // set that one back.
             Overwrite(f, "[Other]\r\nera=9\r\n[Mul_Vantora]\r\nera=7\r\n");
             const timespec times[2] = {st.st_atim, st.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, f.c_str(), times, 0), 0);
             struct stat now {};
             ASSERT_EQ(::stat(f.c_str(), &now), 0);
             ASSERT_EQ(now.st_size, st.st_size);
             ASSERT_EQ(now.st_mtim.tv_nsec, st.st_mtim.tv_nsec);
             ASSERT_EQ(now.st_mtim.tv_sec, st.st_mtim.tv_sec);
         },
         "7", ERROR_SUCCESS},
        {"replaced by another file of the same size",
         [](const std::filesystem::path& f) {
             // Made in the same folder, so that the rename stays within one file system and puts a
             // new inode under the old name.
             const std::filesystem::path other = f.parent_path() / "other.ini";
             qmtest::WriteBytes(other, "[Other]\r\nera=9\r\n[Mul_Vantora]\r\nera=4\r\ntype=0\r\n"
                                       "hull=-1\r\n");
             std::filesystem::rename(other, f);
         },
         "4", ERROR_SUCCESS},
        {"grown",
         [](const std::filesystem::path& f) {
             qmtest::WriteBytes(f, "[Mul_Vantora]\r\nera=12345\r\n; and a longer comment\r\n");
         },
         "12345", ERROR_SUCCESS},
        {"removed", [](const std::filesystem::path& f) { std::filesystem::remove(f); }, "<none>",
         ERROR_FILE_NOT_FOUND},
        {"a folder in its place",
         [](const std::filesystem::path& f) {
             std::filesystem::remove(f);
             std::filesystem::create_directory(f);
         },
         "<none>", ERROR_ACCESS_DENIED},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        // An earlier case may have left a folder or nothing at all under this name, and remove_all
        // copes with both.
        std::filesystem::remove_all(file());
        qmtest::WriteBytes(file(), "[Other]\r\nera=9\r\n[Mul_Vantora]\r\nera=1\r\ntype=0\r\n"
                                   "hull=-1\r\n");
        ASSERT_TRUE(qmtest::WaitUntilChangesShow(file()));
        ASSERT_EQ(Read(file(), "era"), "1");
        const int before = platform::test::ProfileFileReads();
        // Shows that a reading really is kept before the change; without that, the fresh value
        // below would prove nothing about the cache.
        ASSERT_EQ(Read(file(), "era"), "1") << "kept";
        ASSERT_EQ(platform::test::ProfileFileReads(), before);
        c.make(file());
        EXPECT_EQ(Read(file(), "era"), c.era);
        EXPECT_EQ(GetLastError(), c.error);
    }
}

TEST_F(ProfileCache, AWriteIsSeenByTheNextRead) {
    // Fills the cache first. The writes of 2 and 3 then follow with no wait between them and leave
    // the size equal, so a stale answer would show as the previous digit.
    ASSERT_EQ(Read(file(), "era"), "1");
    ASSERT_TRUE(WritePrivateProfileStringA("Mul_Vantora", "era", "2", file().c_str()));
    EXPECT_EQ(Read(file(), "era"), "2");
    ASSERT_TRUE(WritePrivateProfileStringA("Mul_Vantora", "era", "3", file().c_str()));
    EXPECT_EQ(Read(file(), "era"), "3");
}

} // namespace
