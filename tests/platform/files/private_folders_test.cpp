// The program's own folders and files: made for the user alone, and believed only while they
// are the user's and no one else may write them.
#include "platform/files/private_folders.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using qmtest::TempDir;
using qmtest::WriteBytes;

// Keeps the twelve permission bits and drops the file type; the sticky bit is among them, so 01777
// can be compared whole. A failed stat is reported as a test failure and leaves the zeroed mode,
// 0.
mode_t ModeOf(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

TEST(PrivateFolders, AreMadeForTheUserAloneAndAFolderOthersMayWriteIsRefused) {
    TempDir dir;
    const fs::path folder = dir.path() / "cache/quellmark";
    ASSERT_FALSE(fs::exists(folder));
    EXPECT_EQ(platform::MakePrivateFolders(folder.string()), 0u);
    EXPECT_EQ(ModeOf(folder), 0700u);
    // The parent did not exist either, so each level made on the way down must get 0700, not just
    // the last.
    EXPECT_EQ(ModeOf(dir.path() / "cache"), 0700u);
    EXPECT_EQ(platform::MakePrivateFolders(folder.string()), 0u) << "made already";

    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(platform::MakePrivateFolders(folder.string()), 0u) << "others may read it only";
    // Each mode lets someone besides the owner write: 0770 the group, 0707 others, 0777 both. In
    // 01777 the sticky bit limits deleting and renaming, but others can still add files, so it is
    // refused too.
    for (const mode_t loose : {0770, 0707, 0777, 01777}) {
        SCOPED_TRACE(loose);
        ::chmod(folder.c_str(), loose);
        EXPECT_EQ(platform::MakePrivateFolders(folder.string()), 5u);
        EXPECT_EQ(ModeOf(folder), loose) << "left as it is";
    }
    EXPECT_EQ(platform::MakePrivateFolders("cache/quellmark"), 3u) << "a relative folder";
}

TEST(PrivateFolders, AFileIsBelievedOnlyWhenItAndItsFolderAreTheUsersAlone) {
    TempDir dir;
    const fs::path folder = dir.path() / "quellmark";
    const fs::path file = folder / "wine-prefixes.cache";
    EXPECT_EQ(platform::CheckOwnFile(file.string()), 0u) << "no folder: nothing to believe";
    ASSERT_EQ(platform::MakePrivateFolders(folder.string()), 0u);
    EXPECT_EQ(platform::CheckOwnFile(file.string()), 0u) << "no file";
    WriteBytes(file, "x");
    ::chmod(file.c_str(), 0600);
    EXPECT_EQ(platform::CheckOwnFile(file.string()), 0u);
    ::chmod(file.c_str(), 0644);
    EXPECT_EQ(platform::CheckOwnFile(file.string()), 0u) << "others may read it only";
    // 0620 adds write for the group alone, 0602 for others alone and 0666 for both, so either bit
    // must be enough to refuse the file.
    for (const mode_t loose : {0620, 0602, 0666}) {
        SCOPED_TRACE(loose);
        ::chmod(file.c_str(), loose);
        EXPECT_EQ(platform::CheckOwnFile(file.string()), 5u);
    }
    ::chmod(file.c_str(), 0600);
    ::chmod(folder.c_str(), 0777);
    // The file is back at 0600, which passed above, so this 5 can come only from the folder's
    // mode.
    EXPECT_EQ(platform::CheckOwnFile(file.string()), 5u) << "a folder others may write";
    ::chmod(folder.c_str(), 0700);
    EXPECT_EQ(platform::CheckOwnFile("quellmark/wine-prefixes.cache"), 3u);

    if (::geteuid() == 0) { // only root can give a file to another account
        // File and folder are at 0600 and 0700 here, so nothing but the owner can cause the
        // refusal.
        ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
        EXPECT_EQ(platform::CheckOwnFile(file.string()), 5u) << "another account's file";
        // Root takes the file back before the folder changes hands; otherwise the next 5 could
        // still be due to the file.
        ASSERT_EQ(::chown(file.c_str(), 0, 0), 0);
        ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
        EXPECT_EQ(platform::CheckOwnFile(file.string()), 5u) << "another account's folder";
        EXPECT_EQ(platform::MakePrivateFolders(folder.string()), 5u);
        ASSERT_EQ(::chown(folder.c_str(), 0, 0), 0);
    }
}

} // namespace
