// What the program relies on from the system's profile-file functions, on real files in a
// temporary folder: called as the settings call them (an empty default, a 64-character
// buffer). Values are compared, not bytes: the system's writer may rewrite the whole file in
// a normal form of its own.
#include "platform/win32.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

using qmtest::ReadBytes;
using qmtest::TempDir;
using qmtest::WriteBytes;

// The size each read is given: 63 characters and the terminator. The buffer itself is a byte
// larger.
constexpr DWORD kBufferSize = 64;

// What one read gave: the count the function returned, and the text up to the first terminator.
// The two are kept apart so that a count that disagrees with the text shows.
struct Read {
    DWORD result;
    std::string text;
};

// A read as the settings make it; the buffer is filled with marks first, so that a missing
// terminator or a write past the value shows.
Read ReadValue(const std::filesystem::path& file, const char* section, const char* key) {
    // The extra byte lies outside the size passed to the function, so its '#' must survive the
    // call.
    char buffer[kBufferSize + 1];
    std::memset(buffer, '#', sizeof buffer);
    const DWORD result =
        GetPrivateProfileStringA(section, key, "", buffer, kBufferSize, file.string().c_str());
    EXPECT_EQ(buffer[kBufferSize], '#') << "written past the buffer";
    // The search is held to the 64 bytes the function was given, so a missing terminator gives
    // null and does not run on through the marks.
    const char* end = static_cast<const char*>(std::memchr(buffer, '\0', kBufferSize));
    EXPECT_NE(end, nullptr) << "no terminator in the buffer";
    // Without a terminator the text is empty: the failure is already recorded, and no string is
    // built from a null end.
    return {result, end ? std::string(static_cast<const char*>(buffer), end) : std::string()};
}

bool WriteValue(const std::filesystem::path& file, const char* section, const char* key,
                const char* value) {
    return WritePrivateProfileStringA(section, key, value, file.string().c_str()) != 0;
}

// One file and one lookup in it, with the count and the text expected back.
struct ReadCase {
    const char* name;
    const char* contents; // null: no file
    const char* section;
    const char* key;
    DWORD result;
    std::string text;
};

// Longer than the 63 characters that fit, so a read of it must be cut.
const std::string kLong(100, 'x');

TEST(SystemProfileTest, ReadsTheValueOrNothing) {
    // 63 characters and the terminator fill the 64 bytes exactly: the longest value that comes
    // back whole. The string must outlive the table, which holds its c_str().
    const std::string fullBuffer = "[S]\r\nK=" + std::string(63, 'y') + "\r\n";
    const ReadCase cases[] = {
        {"a value", "[Mul_Vantora]\r\nEra=3\r\n", "Mul_Vantora", "Era", 1, "3"},
        {"double spaces kept", "[UI]\r\nName=a  b  c\r\n", "UI", "Name", 7, "a  b  c"},
        {"63 characters whole", fullBuffer.c_str(), "S", "K", 63, std::string(63, 'y')},
        {"missing file", nullptr, "Mul_Vantora", "Era", 0, ""},
        {"missing section", "[Other]\r\nEra=3\r\n", "Mul_Vantora", "Era", 0, ""},
        {"missing key", "[Mul_Vantora]\r\nRace=3\r\n", "Mul_Vantora", "Era", 0, ""},
        {"empty value", "[Mul_Vantora]\r\nEra=\r\n", "Mul_Vantora", "Era", 0, ""},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so that the case without a file cannot find the one before
        // it.
        const TempDir dir;
        const std::filesystem::path file = dir.path() / "scripts.ini";
        if (c.contents) {
            WriteBytes(file, c.contents);
        }
        const Read read = ReadValue(file, c.section, c.key);
        EXPECT_EQ(read.result, c.result);
        EXPECT_EQ(read.text, c.text);
        // Reading creates and changes nothing.
        EXPECT_EQ(std::filesystem::exists(file), c.contents != nullptr);
        if (c.contents) {
            EXPECT_EQ(ReadBytes(file), c.contents);
        }
    }
}

TEST(SystemProfileTest, ALongValueIsCutTo63CharactersAndTerminated) {
    const TempDir dir;
    const std::filesystem::path file = dir.path() / "scripts.ini";
    WriteBytes(file, "[Mul_Vantora]\r\nEra=" + kLong + "\r\n");
    const Read read = ReadValue(file, "Mul_Vantora", "Era");
    // A cut value returns 63, the same as a value of exactly 63 characters, so the count alone
    // does not tell that something was lost.
    EXPECT_EQ(read.result, kBufferSize - 1);
    EXPECT_EQ(read.text, kLong.substr(0, kBufferSize - 1));
}

TEST(SystemProfileTest, ReadingInAMissingFolderCreatesNothing) {
    const TempDir dir;
    // Neither of the two folders exists, and the check on the outer one covers both.
    const std::filesystem::path file = dir.path() / "Assets" / "Scripts" / "scripts.ini";
    EXPECT_EQ(ReadValue(file, "Mul_Vantora", "Era").result, 0u);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Assets"));
}

TEST(SystemProfileTest, AWriteCreatesTheFileAndTheSection) {
    const TempDir dir;
    const std::filesystem::path file = dir.path() / "scripts.ini";
    ASSERT_TRUE(WriteValue(file, "Mul_Vantora", "Era", "2"));
    EXPECT_EQ(ReadValue(file, "Mul_Vantora", "Era").text, "2");

    // A second section goes into a file that already exists, and the first must still be readable
    // after it.
    ASSERT_TRUE(WriteValue(file, "UI", "UIType", "1"));
    EXPECT_EQ(ReadValue(file, "UI", "UIType").text, "1");
    EXPECT_EQ(ReadValue(file, "Mul_Vantora", "Era").text, "2");
}

TEST(SystemProfileTest, AWriteReplacesTheValueAndKeepsTheRest) {
    const TempDir dir;
    const std::filesystem::path file = dir.path() / "scripts.ini";
    WriteBytes(file,
               "; the game's own\r\n[Mul_Vantora]\r\nEra=1\r\nRace=5\r\n[Other]\r\nEra=9\r\n");
    // Era stands in two sections: only the one under Mul_Vantora may change, and the 9 under Other
    // stays.
    ASSERT_TRUE(WriteValue(file, "Mul_Vantora", "Era", "4"));
    EXPECT_EQ(ReadValue(file, "Mul_Vantora", "Era").text, "4");
    EXPECT_EQ(ReadValue(file, "Mul_Vantora", "Race").text, "5");
    EXPECT_EQ(ReadValue(file, "Other", "Era").text, "9");
    const std::string bytes = ReadBytes(file);
    EXPECT_NE(bytes.find("; the game's own"), std::string::npos);
    EXPECT_EQ(bytes.find("Era=1"), std::string::npos);
    // The first and the last place are the same only if the key stands once. Two misses would also
    // be equal, but the read above has already found the 4.
    EXPECT_EQ(bytes.find("Era=4"), bytes.rfind("Era=4")) << "the key twice";
}

TEST(SystemProfileTest, AWriteKeepsDoubleSpaces) {
    const TempDir dir;
    const std::filesystem::path file = dir.path() / "sfc.ini";
    ASSERT_TRUE(WriteValue(file, "UI", "Note", "two  spaces  here"));
    EXPECT_EQ(ReadValue(file, "UI", "Note").text, "two  spaces  here");
}

TEST(SystemProfileTest, AWriteIntoAMissingFolderFailsWithPathNotFound) {
    const TempDir dir;
    const std::filesystem::path file = dir.path() / "Assets" / "Scripts" / "scripts.ini";
    // Cleared first, so that the code read below comes from this write and not from an earlier
    // call.
    SetLastError(0);
    EXPECT_FALSE(WriteValue(file, "Mul_Vantora", "Era", "2"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Assets"));
}

} // namespace
