// The choice between replacing an existing settings file and rewriting it in place, for
// every owner (the writer, another user) by group (one the writer is in, one it is not) by
// writer (root, another user). A wrong choice would not show in the file a write leaves:
// a replacement that cannot keep the owner falls back to a rewrite in place. So the choice
// is asked for itself, on files root stages with each owner and group, read back by the
// writer as it reads them, and on the same facts written out where the test is not root.
#include "child_process.h"

#include "platform/files/file_read.h"
#include "platform/files/write_method.h"
#include "tests/support/temp_dir.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::WriteMethod;
using qmtest::kOtherGroup;
using qmtest::kOtherUser;

// A user and a group that neither writer is or belongs to.
constexpr uid_t kThirdUser = 64999;
constexpr gid_t kThirdGroup = 64999;

struct ChoiceCase {
    const char* name;
    bool rootWrites;  // otherwise kOtherUser, in kOtherGroup only
    bool writerOwns;  // otherwise kThirdUser owns the file
    bool groupShared; // the file's group is the writer's; otherwise kThirdGroup
    WriteMethod expected;
};

// The name the test list shows, in place of the case's bytes.
void PrintTo(const ChoiceCase& c, std::ostream* out) {
    *out << c.name;
}

class WriteChoice : public testing::TestWithParam<ChoiceCase> {
protected:
    uid_t writerUser() const { return GetParam().rootWrites ? 0 : kOtherUser; }
    gid_t writerGroup() const { return GetParam().rootWrites ? 0 : kOtherGroup; }
    uid_t fileOwner() const { return GetParam().writerOwns ? writerUser() : kThirdUser; }
    gid_t fileGroup() const { return GetParam().groupShared ? writerGroup() : kThirdGroup; }
};

// The choice as a number a child process can exit with.
int Code(WriteMethod method) {
    return method == WriteMethod::Replace ? 1 : 2;
}

TEST_P(WriteChoice, FollowsTheOwnerTheGroupAndTheWriter) {
    const ChoiceCase& c = GetParam();
    platform::FileInfo file;
    file.exists = true;
    file.mode = 0644;
    file.owner = fileOwner();
    file.group = fileGroup();
    file.links = 1;
    platform::Writer writer;
    writer.user = writerUser();
    writer.group = writerGroup();
    EXPECT_EQ(platform::ChooseWriteMethod(file, writer), c.expected) << "on the facts";

    if (::geteuid() != 0) {
        GTEST_SKIP() << "staging files of several owners needs root";
    }
    qmtest::TempDir dir;
    const std::filesystem::path path = dir.path() / "scripts.ini";
    qmtest::WriteBytes(path, "[Mul_Vantora]\r\nEra=1\r\n");
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    ASSERT_EQ(::chown(path.c_str(), fileOwner(), fileGroup()), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);

    // What the writer sees of the file and of itself, as the program sees them.
    auto choose = [&path]() -> int {
        std::string bytes;
        platform::FileInfo info;
        if (platform::ReadWholeFile(path.string(), bytes, info) != 0 || !info.exists) {
            return 3;
        }
        return Code(platform::ChooseWriteMethod(info, platform::Writer::Current()));
    };
    if (c.rootWrites) {
        EXPECT_EQ(choose(), Code(c.expected)) << "on a real file";
    } else {
        const qmtest::ChildEnd end = qmtest::RunInChild(choose, 60, kOtherUser, kOtherGroup);
        ASSERT_TRUE(end.exited);
        EXPECT_EQ(end.code, Code(c.expected)) << "on a real file (3: it could not be read)";
    }
}

const ChoiceCase kChoiceCases[] = {
    {"RootReplacesItsOwnFile", true, true, true, WriteMethod::Replace},
    {"RootReplacesItsFileInAnotherGroup", true, true, false, WriteMethod::Replace},
    {"RootReplacesAnotherUsersFileInItsGroup", true, false, true, WriteMethod::Replace},
    {"RootReplacesAnotherUsersFileInAnotherGroup", true, false, false, WriteMethod::Replace},
    {"UserReplacesItsOwnFileInItsGroup", false, true, true, WriteMethod::Replace},
    {"UserRewritesItsOwnFileInAGroupItIsNotInInPlace", false, true, false, WriteMethod::InPlace},
    {"UserRewritesAnotherUsersFileInItsGroupInPlace", false, false, true, WriteMethod::InPlace},
    {"UserRewritesAnotherUsersFileInAnotherGroupInPlace", false, false, false,
     WriteMethod::InPlace},
};

INSTANTIATE_TEST_SUITE_P(EveryOwnerGroupAndWriter, WriteChoice, testing::ValuesIn(kChoiceCases),
                         qmtest::CaseName<ChoiceCase>);

// A file is read-only only without any write bit: one that the group or others may write,
// though its owner may not, is root's to write, as Windows' read-only attribute is unset.
TEST(WriteAccess, AnyWriteBitLetsRootWriteAndNoneLetsNobody) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "what root may write is asked of root";
    }
    qmtest::TempDir dir;
    const std::string path = (dir.path() / "scripts.ini").string();
    qmtest::WriteBytes(path, "[Mul_Vantora]\r\n");
    const struct {
        mode_t mode;
        DWORD access;
    } cases[] = {{0644, 0}, {0464, 0}, {0446, 0}, {0222, 0}, {0200, 0},
                 {0020, 0}, {0002, 0}, {0444, 5}, {0555, 5}, {0000, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        ::chmod(path.c_str(), c.mode);
        platform::FileInfo info;
        info.exists = true;
        info.mode = c.mode;
        EXPECT_EQ(platform::CheckWriteAccess(path, info), c.access);
    }
}

} // namespace
