/*
 * Checks what WritePrivateProfileStringA does to a file, down to its last byte. A table pairs the
 * text before with the text after one write and so fixes where keys and sections go and which line
 * ends they take. The fixture tests then look at the file itself: its creation, mode, owner,
 * links, refusals and injected failures, and that no temporary file stays behind. The last tests
 * give arguments that must be refused, and read written values back through
 * GetPrivateProfileStringA.
 */
#include "platform/win32.h"
#include "tests/platform/seam/test_seam.h"
#include "tests/support/temp_dir.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct WriteCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    // The whole file is compared, so a row also fails when a byte outside the edited line changes.
    std::string after;
};

class ProfileWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWrite, ChangesOnlyWhatItMust) {
    qmtest::TempDir dir;
    std::filesystem::path file = dir.path() / "scripts.ini";
    qmtest::WriteBytes(file, GetParam().before);
    ASSERT_TRUE(WritePrivateProfileStringA(GetParam().section, GetParam().key, GetParam().value,
                                           file.c_str()));
    EXPECT_EQ(qmtest::ReadBytes(file), GetParam().after);
}

// Replacing rewrites the whole line as key=value: "  ERA = 1 " set to 2 becomes "ERA=2", with the
// file's spelling but without its blanks or quotes. A new key takes the caller's spelling and goes
// after the section's last line that is not blank, so blank lines before the next header stay
// there. New lines take the file's own line end, or CRLF where there is none to follow, as with
// "[S]" alone. A last line without a line end stays so when replaced, but gets one when something
// is added behind it.
const WriteCase kWriteCases[] = {
    {"ReplaceCrlf", "; top\r\n[A]\r\nk=1\r\n\r\n[Mul_Vantora]\r\nEra=1\r\nType=0\r\n",
     "Mul_Vantora", "Era", "2", "; top\r\n[A]\r\nk=1\r\n\r\n[Mul_Vantora]\r\nEra=2\r\nType=0\r\n"},
    {"ReplaceLf", "[S]\nEra=1\nType=0\n", "S", "Era", "3", "[S]\nEra=3\nType=0\n"},
    {"ReplaceKeepsFileSpelling", "[S]\n  ERA = 1 \n", "s", "era", "2", "[S]\nERA=2\n"},
    {"ReplaceFirstDuplicateKey", "[S]\nk=1\nk=2\n", "S", "k", "9", "[S]\nk=9\nk=2\n"},
    {"ReplaceInFirstDuplicateSection", "[S]\nk=1\n[S]\nk=2\n", "S", "k", "9",
     "[S]\nk=9\n[S]\nk=2\n"},
    {"ReplaceLastLineWithoutNewline", "[S]\nk=1", "S", "k", "22", "[S]\nk=22"},
    {"ReplaceQuotedValue", "[S]\nk=\"1\"\n", "S", "k", "2", "[S]\nk=2\n"},
    {"ValueLeadingSpacesDropped", "[S]\nk=1\n", "S", "k", "  \t7", "[S]\nk=7\n"},
    {"KeepsBom", "\xEF\xBB\xBF[S]\r\nk=1\r\n", "S", "k", "2", "\xEF\xBB\xBF[S]\r\nk=2\r\n"},
    {"AddKeyAfterLastNonBlankLine", "[S]\nk=1\n; note\n\n\n[T]\nx=1\n", "S", "j", "2",
     "[S]\nk=1\n; note\nj=2\n\n\n[T]\nx=1\n"},
    {"AddKeyToEmptySection", "[S]\n\n[T]\n", "S", "j", "2", "[S]\nj=2\n\n[T]\n"},
    {"AddKeyCallerSpelling", "[S]\r\nk=1\r\n", "s", "NewKey", "v", "[S]\r\nk=1\r\nNewKey=v\r\n"},
    {"AddKeyAtEndWithoutNewline", "[S]\nk=1", "S", "j", "2", "[S]\nk=1\nj=2\n"},
    {"AddKeyAfterHeaderWithoutNewline", "[S]", "S", "j", "2", "[S]\r\nj=2\r\n"},
    {"AddSectionAtEnd", "[A]\r\nk=1\r\n", "UI", "UIType", "1",
     "[A]\r\nk=1\r\n[UI]\r\nUIType=1\r\n"},
    {"AddSectionLf", "[A]\nk=1\n\n", "UI", "UIType", "1", "[A]\nk=1\n\n[UI]\nUIType=1\n"},
    {"AddSectionWithoutFinalNewline", "[A]\nk=1", "UI", "UIType", "1",
     "[A]\nk=1\n[UI]\nUIType=1\n"},
    {"AddSectionToEmptyFile", "", "UI", "UIType", "1", "[UI]\r\nUIType=1\r\n"},
    {"AddSectionAfterBomOnly", "\xEF\xBB\xBF", "UI", "UIType", "1",
     "\xEF\xBB\xBF[UI]\r\nUIType=1\r\n"},
    {"CommentedKeyIsNotTheKey", "[S]\n;k=1\n", "S", "k", "2", "[S]\n;k=1\nk=2\n"},
    {"KeepsNulAndHighBytesElsewhere", std::string("[A]\nx=\0\xFF\n[S]\nk=1\n", 18), "S", "k", "2",
     std::string("[A]\nx=\0\xFF\n[S]\nk=2\n", 18)},
};

INSTANTIATE_TEST_SUITE_P(Rules, ProfileWrite, testing::ValuesIn(kWriteCases),
                         qmtest::CaseName<WriteCase>);

class ProfileWriteFile : public testing::Test {
protected:
    // Runs after a failed test too, so that an injected failure does not reach the next test.
    void TearDown() override { platform::test::ClearFaults(); }

    std::filesystem::path path(const char* relative) const { return m_dir.path() / relative; }

    qmtest::TempDir m_dir;
};

TEST_F(ProfileWriteFile, MissingFileIsCreatedInTheGamesStyle) {
    std::filesystem::path file = path("sfc.ini");
    ASSERT_TRUE(WritePrivateProfileStringA("UI", "UIType", "2", file.c_str()));
    // With no earlier text to follow, the new file takes CRLF.
    EXPECT_EQ(qmtest::ReadBytes(file), "[UI]\r\nUIType=2\r\n");
    // Nothing else is left in the folder: no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.path()), {}), 1);
}

TEST_F(ProfileWriteFile, MissingFolderIsNotCreated) {
    std::filesystem::path file = path("Assets/Scripts/scripts.ini");
    SetLastError(0);
    EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "1", file.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    EXPECT_TRUE(std::filesystem::is_empty(m_dir.path()));
}

TEST_F(ProfileWriteFile, SameValueLeavesTheFileUntouched) {
    std::filesystem::path file = path("scripts.ini");
    // The blanks and quotes matter here: a rewritten line would lose them, so the byte check below
    // would catch a write that the inode check missed. The section and key are also asked for in
    // another case.
    qmtest::WriteBytes(file, "[S]\r\nk = \"1.10\" \r\n");
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    ASSERT_TRUE(WritePrivateProfileStringA("s", "K", "1.10", file.c_str()));
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    // A file written anew and renamed over the old one would have another inode.
    EXPECT_EQ(after.st_ino, before.st_ino); // not even replaced by an equal copy
    EXPECT_EQ(qmtest::ReadBytes(file), "[S]\r\nk = \"1.10\" \r\n");
}

TEST_F(ProfileWriteFile, KeepsTheMode) {
    std::filesystem::path file = path("scripts.ini");
    qmtest::WriteBytes(file, "[S]\nk=1\n");
    // Not the 0644 that a new file gets under the common umask of 022, so a mode that was not
    // carried over would show.
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_TRUE(WritePrivateProfileStringA("S", "k", "2", file.c_str()));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask drops the file type from st_mode and keeps the permission bits with the set-id and
    // sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(ProfileWriteFile, NewFileGetsTheUmasksMode) {
    std::filesystem::path file = path("sfc.ini");
    // The umask belongs to the whole process. It is put back before the ASSERT, which would
    // otherwise leave the test with it still changed. A mode of 0666 less 027 gives the 0640
    // expected below.
    mode_t old = ::umask(027);
    BOOL written = WritePrivateProfileStringA("UI", "UIType", "1", file.c_str());
    ::umask(old);
    ASSERT_TRUE(written);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(ProfileWriteFile, KeepsTheOwner) {
    // Without root the chown below would fail, so the test is skipped and not reported as broken.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    std::filesystem::path file = path("scripts.ini");
    qmtest::WriteBytes(file, "[S]\nk=1\n");
    // An owner other than root, so that a new file made by this process and left as it is would
    // show 0 here.
    ASSERT_EQ(::chown(file.c_str(), 4321, 4321), 0);
    ASSERT_TRUE(WritePrivateProfileStringA("S", "k", "2", file.c_str()));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4321u);
}

TEST_F(ProfileWriteFile, FolderInPlaceOfTheFileIsAccessDenied) {
    std::filesystem::create_directory(path("scripts.ini"));
    EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "1", path("scripts.ini").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

TEST_F(ProfileWriteFile, WritesThroughASymbolicLink) {
    std::filesystem::path real = path("real/scripts.ini");
    std::filesystem::path link = path("scripts.ini");
    qmtest::WriteBytes(real, "[S]\nk=1\n");
    // The target is relative, so it is resolved from the link's own folder and not from the
    // working directory.
    std::filesystem::create_symlink("real/scripts.ini", link);
    ASSERT_TRUE(WritePrivateProfileStringA("S", "k", "2", link.c_str()));
    // A rename onto the link's path would put a plain file in its place and leave the real one
    // with its old text.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(qmtest::ReadBytes(real), "[S]\nk=2\n");
    // Every temporary file went where the real file is, and is gone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.path()), {}), 2);
    // Only the real scripts.ini is here; the two entries counted above are the link and this
    // folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path("real")), {}), 1);
}

TEST_F(ProfileWriteFile, DanglingLinkCreatesItsTarget) {
    std::filesystem::path link = path("sfc.ini");
    // The target does not exist yet, so the write has to follow the link to learn which name to
    // create.
    std::filesystem::create_symlink("target.ini", link);
    ASSERT_TRUE(WritePrivateProfileStringA("UI", "UIType", "1", link.c_str()));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(qmtest::ReadBytes(path("target.ini")), "[UI]\r\nUIType=1\r\n");
}

TEST_F(ProfileWriteFile, ReadOnlyFileIsRefusedEvenToRoot) {
    std::filesystem::path file = path("scripts.ini");
    qmtest::WriteBytes(file, "[S]\nk=1\n");
    // Root passes over permission bits when it opens a file, so under root the refusal has to come
    // from looking at the mode and not from a failed open.
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "2", file.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(qmtest::ReadBytes(file), "[S]\nk=1\n");
}

TEST_F(ProfileWriteFile, InjectedFailureHitsOnlyTheNthWrite) {
    std::filesystem::path file = path("scripts.ini");
    qmtest::WriteBytes(file, "[S]\nk=1\n");
    // The failure is set for the second call from here. The write of a goes through, b fails and
    // leaves the file as a left it, and c works again without the fault being cleared.
    platform::test::FailProfileWrite(2, ERROR_DISK_FULL);
    EXPECT_TRUE(WritePrivateProfileStringA("S", "a", "1", file.c_str()));
    EXPECT_FALSE(WritePrivateProfileStringA("S", "b", "2", file.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_DISK_FULL);
    EXPECT_EQ(qmtest::ReadBytes(file), "[S]\nk=1\na=1\n");
    EXPECT_TRUE(WritePrivateProfileStringA("S", "c", "3", file.c_str()));
    EXPECT_EQ(qmtest::ReadBytes(file), "[S]\nk=1\na=1\nc=3\n");
    // The failed call is counted as well.
    EXPECT_EQ(platform::test::ProfileWriteCalls(), 3);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.path()), {}), 1);
}

TEST_F(ProfileWriteFile, InjectedFailureEvenWhenNothingChanges) {
    std::filesystem::path file = path("scripts.ini");
    qmtest::WriteBytes(file, "[S]\nk=1\n");
    platform::test::FailProfileWrite(1, ERROR_ACCESS_DENIED);
    // k already holds 1, so this write would otherwise succeed without touching the file; the
    // injected failure has to come before that shortcut.
    EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "1", file.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

struct BadArguments {
    const char* name;
    const char* section;
    const char* key;
    const char* value;
    // A flag and not a path, because the file's name is known only once the test has made its
    // temporary folder.
    bool nullFile;
};

class ProfileWriteRefused : public testing::TestWithParam<BadArguments> {};

TEST_P(ProfileWriteRefused, FailsWithInvalidParameterAndChangesNothing) {
    qmtest::TempDir dir;
    std::filesystem::path file = dir.path() / "scripts.ini";
    qmtest::WriteBytes(file, "[S]\r\nk=1\r\n");
    const BadArguments& a = GetParam();
    // Cleared so that the error checked below must come from this call.
    SetLastError(0);
    EXPECT_FALSE(
        WritePrivateProfileStringA(a.section, a.key, a.value, a.nullFile ? nullptr : file.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(qmtest::ReadBytes(file), "[S]\r\nk=1\r\n");
}

// Each row spoils one argument. A line break is refused because it would start a new line in the
// file: the value "1\n[Other]" would add a section header, and the section name "S]\r\n[T" would
// close one header and open another.
const BadArguments kBadArguments[] = {
    {"LfInValue", "S", "k", "1\n[Other]", false}, {"CrInValue", "S", "k", "1\rx", false},
    {"LfInKey", "S", "k\nj", "1", false},         {"CrLfInSection", "S]\r\n[T", "k", "1", false},
    {"NullSection", nullptr, "k", "1", false},    {"NullKey", "S", nullptr, "1", false},
    {"NullValue", "S", "k", nullptr, false},      {"NullFile", "S", "k", "1", true},
};

INSTANTIATE_TEST_SUITE_P(Arguments, ProfileWriteRefused, testing::ValuesIn(kBadArguments),
                         qmtest::CaseName<BadArguments>);

TEST(ProfileRoundTrip, WhatIsWrittenReadsBack) {
    qmtest::TempDir dir;
    std::filesystem::path file = dir.path() / "scripts.ini";
    // The first value creates the file, the section and the key, and each later one replaces the
    // value before it. The empty string comes last, so it also has to remove an earlier text; as
    // the default is empty too, reading back any of that text would show.
    const char* values[] = {"1.10", "-1", "a=b", "\"quoted\"", "x ; y", ""};
    for (const char* value : values) {
        ASSERT_TRUE(WritePrivateProfileStringA("Mul_Vantora", "Key", value, file.c_str()));
        char buffer[64];
        DWORD n = GetPrivateProfileStringA("Mul_Vantora", "Key", "", buffer, 64, file.c_str());
        std::string expected = value;
        if (expected == "\"quoted\"") {
            expected = "quoted"; // quotes around a value are not part of it
        }
        EXPECT_EQ(std::string(buffer, n), expected) << value;
    }
}

} // namespace
