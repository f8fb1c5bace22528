/*
 * Passes Windows paths to the profile functions and checks which file under a Wine prefix is read
 * or written. The first tests build their prefix with qmtest::WinePrefix and cover drive letters,
 * letter case, separators and dot segments. The last two lay out a prefix by hand and let the
 * layer find it through WINEPREFIX or HOME, which ScopedEnv changes for the length of one test.
 */
#include "platform/test_seam.h"
#include "platform/win32.h"
#include "support/wine_prefix.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::string Read(const char* path) {
    char buffer[64];
    // The default is empty, so a failed read gives an empty string and the caller turns to
    // GetLastError for the reason.
    DWORD n = GetPrivateProfileStringA("UI", "UIType", "", buffer, sizeof buffer, path);
    return std::string(buffer, n);
}

struct PathCase {
    const char* name;
    const char* windowsPath;
    std::string expected;
    DWORD error; // when nothing is read
};

class WindowsPath : public testing::TestWithParam<PathCase> {};

TEST_P(WindowsPath, MapsIntoThePrefix) {
    qmtest::WinePrefix prefix;
    // The two files hold different values, so the result also tells which one was reached: 2 for
    // the nested file, 7 for the one at the drive's root.
    qmtest::WriteBytes(prefix.onDriveC("Games/OP/sfc.ini"), "[UI]\r\nUIType=2\r\n");
    qmtest::WriteBytes(prefix.onDriveC("x.ini"), "[UI]\r\nUIType=7\r\n");
    // Clears any earlier error, so that a code found below was set by this read.
    SetLastError(0);
    EXPECT_EQ(Read(GetParam().windowsPath), GetParam().expected);
    if (GetParam().expected.empty()) {
        EXPECT_EQ(GetLastError(), GetParam().error);
    }
}

// The folder Other is never created, so its row passes only if "Other\.." cancels out without
// having to exist. A missing last part gives ERROR_FILE_NOT_FOUND, while a missing folder or drive
// before it gives ERROR_PATH_NOT_FOUND.
const PathCase kPathCases[] = {
    {"Exact", "C:\\Games\\OP\\sfc.ini", "2", 0},
    {"LowerDrive", "c:\\Games\\OP\\sfc.ini", "2", 0},
    {"CaseDiffers", "C:\\GAMES\\op\\SFC.INI", "2", 0},
    {"ForwardSlashes", "C:/Games/OP/sfc.ini", "2", 0},
    {"DoubledSeparators", "C:\\\\Games\\\\OP\\sfc.ini", "2", 0},
    {"DotAndDotDot", "C:\\Games\\.\\Other\\..\\OP\\sfc.ini", "2", 0},
    {"DotDotStopsAtTheDrive", "C:\\..\\..\\..\\x.ini", "7", 0},
    {"MissingFile", "C:\\Games\\OP\\none.ini", "", ERROR_FILE_NOT_FOUND},
    {"MissingFolder", "C:\\Games\\EAW\\sfc.ini", "", ERROR_PATH_NOT_FOUND},
    {"MissingDrive", "Q:\\Games\\OP\\sfc.ini", "", ERROR_PATH_NOT_FOUND},
};

INSTANTIATE_TEST_SUITE_P(Paths, WindowsPath, testing::ValuesIn(kPathCases),
                         qmtest::CaseName<PathCase>);

TEST(WindowsPathWrite, NewFileGoesIntoTheExistingFolderSpelling) {
    qmtest::WinePrefix prefix;
    std::filesystem::create_directories(prefix.onDriveC("Games/OP"));
    ASSERT_TRUE(WritePrivateProfileStringA("UI", "UIType", "1", "C:\\games\\op\\sfc.ini"));
    EXPECT_EQ(qmtest::ReadBytes(prefix.onDriveC("Games/OP/sfc.ini")), "[UI]\r\nUIType=1\r\n");
}

TEST(WindowsPathWrite, ExistingFileFoundWithoutCase) {
    qmtest::WinePrefix prefix;
    qmtest::WriteBytes(prefix.onDriveC("Games/OP/Sfc.Ini"), "[UI]\nUIType=1\n");
    ASSERT_TRUE(WritePrivateProfileStringA("UI", "UIType", "2", "C:\\GAMES\\OP\\SFC.INI"));
    // The file's bare \n line endings must survive the write, unlike the \r\n a new file gets.
    EXPECT_EQ(qmtest::ReadBytes(prefix.onDriveC("Games/OP/Sfc.Ini")), "[UI]\nUIType=2\n");
    EXPECT_FALSE(std::filesystem::exists(prefix.onDriveC("Games/OP/SFC.INI")));
}

// Sets or unsets an environment variable for one test, and puts it back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            // Copied into a string, because the setenv or unsetenv below may invalidate the
            // pointer getenv returned.
            m_old = old;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // An empty m_old means the variable was not set, so it is unset again; one that was set to an
    // empty text is put back as such.
    ~ScopedEnv() { m_old ? ::setenv(m_name, m_old->c_str(), 1) : ::unsetenv(m_name); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* m_name;
    std::optional<std::string> m_old;
};

// A prefix laid out by hand, for the tests that find it through the environment.
void MakePrefix(const std::filesystem::path& root) {
    qmtest::WriteBytes(root / "drive_c/sfc.ini", "[UI]\r\nUIType=1\r\n");
    std::filesystem::create_directories(root / "dosdevices");
    // A relative link target is resolved from the link's own folder, so ../drive_c leads from
    // dosdevices to root/drive_c.
    std::filesystem::create_directory_symlink("../drive_c", root / "dosdevices/c:");
}

TEST(WinePrefixLocation, ComesFromWinePrefixVariable) {
    qmtest::TempDir dir;
    MakePrefix(dir.path() / "p");
    // Declared after dir, so the variable is restored before dir is destroyed.
    ScopedEnv env("WINEPREFIX", (dir.path() / "p").c_str());
    EXPECT_EQ(Read("C:\\sfc.ini"), "1");
}

TEST(WinePrefixLocation, DefaultsToDotWineInHome) {
    qmtest::TempDir dir;
    MakePrefix(dir.path() / ".wine");
    // Unset first, since a WINEPREFIX inherited from the caller's environment could name another
    // prefix than the one in HOME.
    ScopedEnv prefix("WINEPREFIX", nullptr);
    ScopedEnv home("HOME", dir.path().c_str());
    EXPECT_EQ(Read("C:\\sfc.ini"), "1");
}

} // namespace
