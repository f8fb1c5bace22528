// The write of several keys of a file at once: the file it leaves is byte for byte the one
// the same single writes leave, written once, and a failed write leaves the file as it was.
// The read of several keys at once: what the same single reads give.
#include "platform/profile/profile_batch.h"
#include "platform/win32.h"
#include "tests/platform/seam/test_seam.h"
#include "tests/support/temp_dir.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using platform::ProfileEntry;

std::string Utf16(std::string_view ascii, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : ascii) {
        out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return out;
}

// The keys of one save of the main dialog, and edits that meet each other: a new key
// then a new section, a key set twice, a key in another case than the file's.
const std::vector<ProfileEntry> kSave = {
    {"Mul_Vantora", "multiplier", "2.35"}, {"Mul_Vantora", "type", "1"},
    {"Mul_Vantora", "rrace", "5"},         {"Mul_Vantora", "hull", "-1"},
    {"Mul_Vantora", "era", "3"},           {"Mul_Vantora", "ModSupport", "9"},
};
const std::vector<ProfileEntry> kTangled = {
    {"S", "new", "1"},        {"T", "k", "x"},     {"s", "NEW", "2"},
    {"S", "k", " \t spaced"}, {"U", "a", "\"q\""}, {"T", "k", "y"},
    {"S", "k", "spaced"},     {"s", "K", "last"},  {"V", "v", "tail"},
};

// Edits that move or make the sections later keys go to: a key that lengthens a section
// before one already found, a key whose line reads as that section's header, keys of a
// section the batch itself adds.
const std::vector<ProfileEntry> kMoving = {
    {"T", "k", "x"},       {"S", "new", "a longer line"},
    {"T", "k", "y"},       {"T", "j", "z"},
    {"S", "[T]", "1"},     {"T", "k", "after"},
    {"N", "a", "1"},       {"N", "b", "2"},
    {"M", "c", "3"},       {"N", "a", "4"},
    {"S", "new", "short"}, {"T", "j", "last"},
};

struct BatchCase {
    const char* name;
    std::optional<std::string> before; // none: no file
    std::vector<ProfileEntry> entries;
};

const BatchCase kBatchCases[] = {
    {"Crlf", "; top\r\n[A]\r\nk=1\r\n\r\n[Mul_Vantora]\r\nmultiplier=1.10\r\ntype=0\r\n", kSave},
    {"Lf", "[Mul_Vantora]\nmultiplier=1.10\nera=1\n", kSave},
    {"NoTrailingLineBreak", "[Mul_Vantora]\r\nmultiplier=1.10", kSave},
    {"NoTrailingLineBreakOtherSection", "[A]\nk=1", kSave},
    {"MissingSection", "[Other]\r\nx=1\r\n", kSave},
    {"MissingFile", std::nullopt, kSave},
    {"EmptyFile", "", kSave},
    {"Utf16Le", Utf16("[Mul_Vantora]\r\nmultiplier=1.10\r\n", false), kSave},
    {"Utf16Be", Utf16("[Other]\r\nx=1", true), kSave},
    {"Utf16LeOddByte", Utf16("[S]\r\nk=1\r\n", false) + "\x41", kTangled},
    {"Utf8Mark", "\xEF\xBB\xBF[S]\nk=1\n", kTangled},
    {"DuplicateSections", "[S]\nk=1\n[T]\nk=2\n[s]\nk=3\n[T]\nk=4\n", kTangled},
    {"KeysInOtherCase", "[s]\r\nNEW=0\r\nK=old\r\n", kTangled},
    {"CommentsAndBlanks", "; c\n[S]\n; inside\nk=1\n\n\n# hash\n[T]\n\n", kTangled},
    {"QuotedValues", "[S]\nk=\"spaced\"\n[U]\na='q'\n", kTangled},
    {"AlreadyHeld",
     "[Mul_Vantora]\nmultiplier=2.35\ntype=1\nrrace=5\nhull=-1\nera=3\n"
     "ModSupport=9\n",
     kSave},
    {"OnlyABreak", "\n", kTangled},
    {"SectionsOnly", "[S]\r\n[T]\r\n[U]\r\n", kTangled},
    {"SectionsMoved", "[S]\nk=1\n[T]\nk=2\n[U]\nk=3\n", kMoving},
    {"SectionsMovedWithoutLastBreak", "[S]\r\nk=1\r\n[T]\r\nk=2", kMoving},
    {"SectionsMadeOnly", "", kMoving},
};

// The case's file twice: one for the single writes, one for the write of them all.
class ProfileBatch : public testing::TestWithParam<BatchCase> {
protected:
    void SetUp() override {
        std::filesystem::create_directories(single.parent_path());
        std::filesystem::create_directories(batch.parent_path());
        if (GetParam().before) {
            qmtest::WriteBytes(single, *GetParam().before);
            qmtest::WriteBytes(batch, *GetParam().before);
        }
    }

    qmtest::TempDir dir;
    const std::filesystem::path single = dir.path() / "single" / "scripts.ini";
    const std::filesystem::path batch = dir.path() / "batch" / "scripts.ini";
};

TEST_P(ProfileBatch, LeavesTheBytesTheSingleWritesLeaveWithOneWrite) {
    for (const ProfileEntry& e : GetParam().entries) {
        ASSERT_TRUE(WritePrivateProfileStringA(e.section, e.key, e.value, single.c_str())) << e.key;
    }
    platform::test::ClearFaults();
    ASSERT_EQ(platform::WriteProfileStrings(batch.c_str(), GetParam().entries), ERROR_SUCCESS);
    EXPECT_EQ(platform::test::ProfileWriteCalls(), 1);
    EXPECT_EQ(qmtest::ReadBytes(batch), qmtest::ReadBytes(single));
    ASSERT_TRUE(std::filesystem::exists(batch));
    // Every temporary file is gone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(batch.parent_path()), {}), 1);
}

// The same after a read of each section the entries name, as a save after a load makes it:
// the write starts from the sections that read found.
TEST_P(ProfileBatch, AfterAReadOfItsSectionsLeavesTheBytesTheSingleWritesLeave) {
    for (const ProfileEntry& e : GetParam().entries) {
        char value[64];
        GetPrivateProfileStringA(e.section, e.key, "", value, sizeof value, batch.c_str());
    }
    for (const ProfileEntry& e : GetParam().entries) {
        ASSERT_TRUE(WritePrivateProfileStringA(e.section, e.key, e.value, single.c_str())) << e.key;
    }
    ASSERT_EQ(platform::WriteProfileStrings(batch.c_str(), GetParam().entries), ERROR_SUCCESS);
    EXPECT_EQ(qmtest::ReadBytes(batch), qmtest::ReadBytes(single));
}

INSTANTIATE_TEST_SUITE_P(TrickyFiles, ProfileBatch, testing::ValuesIn(kBatchCases),
                         qmtest::CaseName<BatchCase>);

// The read of several keys of a file at once gives each key what its single read gives, and
// the error the single reads leave, on the same tricky files (a value with a NUL and a
// folder in the file's place too).
TEST_P(ProfileBatch, ReadsWhatTheSingleReadsRead) {
    const std::filesystem::path& file = batch;
    std::vector<std::string> sections = {"Missing"};
    for (const ProfileEntry& e : GetParam().entries) {
        sections.emplace_back(e.section);
    }
    for (const std::string& section : sections) {
        SCOPED_TRACE(section);
        std::vector<platform::ProfileRead> reads = {{"absent"}};
        for (const ProfileEntry& e : GetParam().entries) {
            reads.push_back({e.key});
        }
        const DWORD error = platform::ReadProfileStrings(file.c_str(), section.c_str(), reads);
        for (const platform::ProfileRead& read : reads) {
            char value[4096];
            SetLastError(ERROR_SUCCESS);
            const DWORD count = GetPrivateProfileStringA(section.c_str(), read.key, "", value,
                                                         sizeof value, file.c_str());
            EXPECT_EQ(error, GetLastError()) << read.key;
            EXPECT_EQ(read.value, std::string(value, count)) << read.key;
        }
    }
}

TEST(ProfileBatchRead, ANulEndsTheValueAndAFileThatCannotBeReadIsItsError) {
    qmtest::TempDir dir;
    const std::filesystem::path file = dir.path() / "scripts.ini";
    const char bytes[] = "[S]\r\na=1\0junk\r\nb=\r\n";
    qmtest::WriteBytes(file, std::string(bytes, sizeof bytes - 1));
    std::vector<platform::ProfileRead> reads = {{"a"}, {"b"}, {"c"}};
    ASSERT_EQ(platform::ReadProfileStrings(file.c_str(), "s", reads), ERROR_SUCCESS);
    EXPECT_EQ(reads[0].value, "1");
    EXPECT_TRUE(reads[0].found);
    EXPECT_EQ(reads[1].value, "");
    EXPECT_TRUE(reads[1].found) << "there, and empty";
    EXPECT_FALSE(reads[2].found);

    const std::filesystem::path folder = dir.path() / "folder.ini";
    std::filesystem::create_directory(folder);
    reads = {{"a"}};
    const DWORD error = platform::ReadProfileStrings(folder.c_str(), "S", reads);
    EXPECT_NE(error, ERROR_SUCCESS);
    EXPECT_NE(error, ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(reads[0].found);
    EXPECT_EQ(platform::ReadProfileStrings((dir.path() / "none.ini").c_str(), "S", reads),
              static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

class ProfileBatchFile : public testing::Test {
protected:
    std::filesystem::path file() const { return m_dir.path() / "scripts.ini"; }
    void SetUp() override { platform::test::ClearFaults(); }
    void TearDown() override { platform::test::ClearFaults(); }

private:
    qmtest::TempDir m_dir;
};

TEST_F(ProfileBatchFile, KeysThatHoldTheirValuesAlreadyWriteNothing) {
    qmtest::WriteBytes(file(), "[S]\r\na=1\r\nb = \"2\"\r\n");
    struct stat before {};
    ASSERT_EQ(::stat(file().c_str(), &before), 0);
    const ProfileEntry entries[] = {{"S", "a", "1"}, {"s", "B", "2"}, {"S", "a", "  1"}};
    EXPECT_EQ(platform::WriteProfileStrings(file().c_str(), entries), ERROR_SUCCESS);
    struct stat after {};
    ASSERT_EQ(::stat(file().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "not replaced";
    EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec) << "not rewritten";
    EXPECT_EQ(qmtest::ReadBytes(file()), "[S]\r\na=1\r\nb = \"2\"\r\n");
}

TEST_F(ProfileBatchFile, AFailureLeavesTheFileAsItWasWithTheError) {
    const std::string before = "[S]\r\na=1\r\n";
    struct Case {
        const char* name;
        std::string file;
        std::vector<ProfileEntry> entries;
        DWORD injected; // 0: none
        DWORD error;
    };
    const Case cases[] = {
        {"injected", before, {{"S", "a", "2"}, {"S", "b", "3"}}, ERROR_DISK_FULL, ERROR_DISK_FULL},
        {"injected with nothing to change",
         before,
         {{"S", "a", "1"}},
         ERROR_ACCESS_DENIED,
         ERROR_ACCESS_DENIED},
        {"line break in the last key",
         before,
         {{"S", "a", "2"}, {"S", "b", "x\ny"}},
         0,
         ERROR_INVALID_PARAMETER},
        {"null value", before, {{"S", "a", "2"}, {"S", "b", nullptr}}, 0, ERROR_INVALID_PARAMETER},
        {"no UTF-16 form for the second value",
         Utf16("[S]\r\na=1\r\n", false),
         {{"S", "a", "2"}, {"S", "b", "\xFF"}},
         0,
         ERROR_NO_UNICODE_TRANSLATION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qmtest::WriteBytes(file(), c.file);
        platform::test::ClearFaults();
        if (c.injected != 0) {
            platform::test::FailProfileWrite(1, c.injected);
        }
        EXPECT_EQ(platform::WriteProfileStrings(file().c_str(), c.entries), c.error);
        EXPECT_EQ(qmtest::ReadBytes(file()), c.file);
    }
}

TEST_F(ProfileBatchFile, AReadOnlyFileIsRefusedWhole) {
    qmtest::WriteBytes(file(), "[S]\na=1\n");
    ASSERT_EQ(::chmod(file().c_str(), 0444), 0);
    const ProfileEntry entries[] = {{"S", "a", "2"}, {"S", "b", "3"}};
    EXPECT_EQ(platform::WriteProfileStrings(file().c_str(), entries), ERROR_ACCESS_DENIED);
    EXPECT_EQ(qmtest::ReadBytes(file()), "[S]\na=1\n");
}

TEST_F(ProfileBatchFile, AMissingFolderIsPathNotFound) {
    const std::filesystem::path nowhere = file().parent_path() / "missing" / "scripts.ini";
    const ProfileEntry entries[] = {{"S", "a", "2"}};
    EXPECT_EQ(platform::WriteProfileStrings(nowhere.c_str(), entries), ERROR_PATH_NOT_FOUND);
    EXPECT_FALSE(std::filesystem::exists(nowhere.parent_path()));
}

} // namespace
