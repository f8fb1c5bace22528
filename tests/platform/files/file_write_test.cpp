// Which way a settings file is written, and what it keeps: a replacement when the new file
// can be all the old one was, a rewrite in place otherwise, a refusal when the writer could
// not write the file itself. Cases with a second user need root to stage them.
#include "child_process.h"

#include "platform/win32.h"
#include "tests/support/temp_dir.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using qmtest::kOtherGroup;
using qmtest::kOtherUser;

// The two texts differ in one digit, so comparing whole files also shows that the section line and
// the line ends survive the write.
constexpr const char* kBefore = "[Mul_Vantora]\r\nEra=1\r\n";
constexpr const char* kAfter = "[Mul_Vantora]\r\nEra=2\r\n";
// Linux lets an ordinary user set attributes of a regular file only under the "user." prefix, and
// one case writes as such a user.
constexpr const char* kAttribute = "user.quellmark.test";

// The test tells these apart by inode and bytes: a new inode is Replaced, the same inode with new
// bytes is InPlace, and the same inode with the old bytes is Refused.
enum class Outcome { Replaced, InPlace, Refused };

struct BranchCase {
    const char* name;
    bool asOtherUser; // the writer; otherwise root, the test itself
    uid_t folderOwner;
    uid_t owner;
    gid_t group;
    mode_t mode;
    bool secondLink;
    bool attribute;
    Outcome outcome;
};

class WriteBranch : public testing::TestWithParam<BranchCase> {};

// Writes Era=2 as the case's writer; 0 or the error number.
DWORD WriteAs(const BranchCase& c, const std::string& file) {
    auto write = [&file]() -> int {
        return WritePrivateProfileStringA("Mul_Vantora", "Era", "2", file.c_str())
                   ? 0
                   : static_cast<int>(GetLastError());
    };
    if (!c.asOtherUser) {
        return static_cast<DWORD>(write());
    }
    // The error number comes back as an exit code, of which RunInChild keeps the low 8 bits;
    // ERROR_ACCESS_DENIED, 5, fits. 255 is what the child exits with when it cannot change user,
    // so it must not pass for a result of the write.
    qmtest::ChildEnd end = qmtest::RunInChild(write, 60, kOtherUser, kOtherGroup);
    EXPECT_TRUE(end.exited && end.code != 255) << "the writer did not run as the other user";
    return static_cast<DWORD>(end.code);
}

TEST_P(WriteBranch, KeepsEverythingButTheValue) {
    const BranchCase& c = GetParam();
    if (::geteuid() != 0) {
        GTEST_SKIP() << "staging files of several owners needs root";
    }
    qmtest::TempDir dir;
    std::filesystem::path folder = dir.path() / "game";
    std::filesystem::path file = folder / "scripts.ini";
    std::filesystem::path link = folder / "backup.ini";
    qmtest::WriteBytes(file, kBefore);
    // The other user has to pass through this outer folder to reach the file, whoever owns the
    // inner one.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    ASSERT_EQ(::chown(folder.c_str(), c.folderOwner, c.folderOwner == 0 ? 0 : kOtherGroup), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    ASSERT_EQ(::chown(file.c_str(), c.owner, c.group), 0);
    ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
    if (c.secondLink) {
        std::filesystem::create_hard_link(file, link);
    }
    if (c.attribute && ::setxattr(file.c_str(), kAttribute, "kept", 4, 0) != 0) {
        GTEST_SKIP() << "this file system keeps no user attributes (errno " << errno << ")";
    }
    // Taken after all the staging, so that the owner, mode and link count compared below are those
    // the writer met; with a second link the count starts at 2.
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);

    DWORD error = WriteAs(c, file.string());

    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    if (c.outcome == Outcome::Refused) {
        EXPECT_EQ(error, ERROR_ACCESS_DENIED);
        EXPECT_EQ(qmtest::ReadBytes(file), kBefore);
    } else {
        EXPECT_EQ(error, 0u);
        EXPECT_EQ(qmtest::ReadBytes(file), kAfter);
    }
    // Both sides are truth values, so a refused write must keep the inode just as a rewrite in
    // place must.
    EXPECT_EQ(after.st_ino != before.st_ino, c.outcome == Outcome::Replaced)
        << "replaced rather than rewritten in place, or the reverse";
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    // Replacing a file that has two names would drop this from 2 to 1 and leave backup.ini with
    // the old value.
    EXPECT_EQ(after.st_nlink, before.st_nlink);
    if (c.secondLink) {
        EXPECT_EQ(qmtest::ReadBytes(link), qmtest::ReadBytes(file)) << "both names, one file";
    }
    if (c.attribute) {
        // The attribute is stored as 4 bytes without a terminator; the zeroed buffer supplies the
        // one EXPECT_STREQ needs.
        char value[16] = {};
        EXPECT_EQ(::getxattr(file.c_str(), kAttribute, value, sizeof value), 4);
        EXPECT_STREQ(value, "kept");
    }
    // Nothing of the write is left beside the file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), c.secondLink ? 2 : 1);
}

// Rows pit rights on the folder against rights on the file. A user who owns the folder could
// rename over root's 0644 file, yet must be refused because the file itself is closed to them.
// With 0666 they may write it, but a new file would belong to them, so it is rewritten in place;
// likewise a file of group 0, which they could not give to a new file. In root's 0755 folder they
// can create nothing, so their own file is also rewritten in place.
const BranchCase kBranchCases[] = {
    {"RootReplacesItsOwnFile", false, 0, 0, 0, 0644, false, false, Outcome::Replaced},
    {"RootReplacesAnotherUsersFileKeepingItsOwner", false, 0, kOtherUser, kOtherGroup, 0640, false,
     false, Outcome::Replaced},
    {"SecondHardLinkIsRewrittenInPlace", false, 0, 0, 0, 0644, true, false, Outcome::InPlace},
    {"ExtendedAttributesAreCarriedOver", false, 0, 0, 0, 0644, false, true, Outcome::Replaced},
    {"NoWriteBitIsRefusedEvenToRoot", false, 0, 0, 0, 0444, false, false, Outcome::Refused},
    {"UserReplacesItsOwnFile", true, kOtherUser, kOtherUser, kOtherGroup, 0644, false, false,
     Outcome::Replaced},
    {"UserCannotReplaceRootsFileThroughItsFolder", true, kOtherUser, 0, 0, 0644, false, false,
     Outcome::Refused},
    {"UserWritesRootsSharedFileInPlace", true, kOtherUser, 0, 0, 0666, false, false,
     Outcome::InPlace},
    {"UserKeepsAGroupItIsNotInByWritingInPlace", true, kOtherUser, kOtherUser, 0, 0664, false,
     false, Outcome::InPlace},
    {"UserWritesInPlaceInAFolderClosedToIt", true, 0, kOtherUser, kOtherGroup, 0644, false, false,
     Outcome::InPlace},
    {"UserCarriesItsAttributesOver", true, kOtherUser, kOtherUser, kOtherGroup, 0600, false, true,
     Outcome::Replaced},
    {"UserWithASecondLinkWritesInPlace", true, kOtherUser, kOtherUser, kOtherGroup, 0644, true,
     false, Outcome::InPlace},
};

// The googletest library requires the names from the last argument to be unique and made of
// letters, digits and underscores, so a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(Branches, WriteBranch, testing::ValuesIn(kBranchCases),
                         qmtest::CaseName<BranchCase>);

} // namespace
