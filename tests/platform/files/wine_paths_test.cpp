#include "platform/files/wine_paths.h"
#include "platform/win32.h"
#include "tests/platform/seam/test_seam.h"
#include "tests/support/wine_prefix.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

std::string Read(const char* path) {
    char buffer[64];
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
    qmtest::WriteBytes(prefix.onDriveC("Games/OP/sfc.ini"), "[UI]\r\nUIType=2\r\n");
    qmtest::WriteBytes(prefix.onDriveC("x.ini"), "[UI]\r\nUIType=7\r\n");
    SetLastError(0);
    EXPECT_EQ(Read(GetParam().windowsPath), GetParam().expected);
    if (GetParam().expected.empty()) {
        EXPECT_EQ(GetLastError(), GetParam().error);
    }
}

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
    EXPECT_EQ(qmtest::ReadBytes(prefix.onDriveC("Games/OP/Sfc.Ini")), "[UI]\nUIType=2\n");
    EXPECT_FALSE(std::filesystem::exists(prefix.onDriveC("Games/OP/SFC.INI")));
}

// Sets or unsets an environment variable for one test, and puts it back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { m_old ? ::setenv(m_name, m_old->c_str(), 1) : ::unsetenv(m_name); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// A prefix laid out by hand, for the tests that find it through the environment.
void MakePrefix(const std::filesystem::path& root) {
    qmtest::WriteBytes(root / "drive_c/sfc.ini", "[UI]\r\nUIType=1\r\n");
    std::filesystem::create_directories(root / "dosdevices");
    std::filesystem::create_directory_symlink("../drive_c", root / "dosdevices/c:");
}

TEST(WinePrefixLocation, ComesFromWinePrefixVariable) {
    qmtest::TempDir dir;
    MakePrefix(dir.path() / "p");
    ScopedEnv env("WINEPREFIX", (dir.path() / "p").c_str());
    EXPECT_EQ(Read("C:\\sfc.ini"), "1");
}

TEST(WinePrefixLocation, DefaultsToDotWineInHome) {
    qmtest::TempDir dir;
    MakePrefix(dir.path() / ".wine");
    ScopedEnv prefix("WINEPREFIX", nullptr);
    ScopedEnv home("HOME", dir.path().c_str());
    EXPECT_EQ(Read("C:\\sfc.ini"), "1");
}

// The prefix the start settled on is in use, over WINEPREFIX, only while the object that
// holds it lives; an inner one gives way to the outer again.
TEST(WinePrefixLocation, ThePrefixInUseHoldsForItsScopeOnly) {
    qmtest::TempDir dir;
    MakePrefix(dir.path() / "outer");
    MakePrefix(dir.path() / "inner");
    qmtest::WriteBytes(dir.path() / "outer/drive_c/sfc.ini", "[UI]\r\nUIType=2\r\n");
    qmtest::WriteBytes(dir.path() / "inner/drive_c/sfc.ini", "[UI]\r\nUIType=3\r\n");
    MakePrefix(dir.path() / "p");
    ScopedEnv env("WINEPREFIX", (dir.path() / "p").c_str());
    {
        const platform::WinePrefixInUse outer((dir.path() / "outer").string());
        EXPECT_EQ(Read("C:\\sfc.ini"), "2");
        {
            const platform::WinePrefixInUse inner((dir.path() / "inner").string());
            EXPECT_EQ(Read("C:\\sfc.ini"), "3");
        }
        EXPECT_EQ(Read("C:\\sfc.ini"), "2");
        const platform::WinePrefixInUse none("");
        EXPECT_EQ(Read("C:\\sfc.ini"), "1") << "none: WINEPREFIX decides";
    }
    EXPECT_EQ(Read("C:\\sfc.ini"), "1");
}

} // namespace

namespace {

// Makes a folder the current one for the life of the object: a path taken as relative to
// the process's folder would show up there.
class ScopedCwd {
public:
    explicit ScopedCwd(const std::filesystem::path& folder)
        : m_old(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~ScopedCwd() { std::filesystem::current_path(m_old); }
    ScopedCwd(const ScopedCwd&) = delete;
    ScopedCwd& operator=(const ScopedCwd&) = delete;

private:
    std::filesystem::path m_old;
};

// Every file below `root`, relative to it, with forward slashes.
std::vector<std::string> FilesBelow(const std::filesystem::path& root) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files.push_back(std::filesystem::relative(entry.path(), root).generic_string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

struct WritePathCase {
    const char* name;
    // The Windows path; "<linux>" stands for a folder of this machine outside the prefix.
    std::string windowsPath;
    DWORD error;
    // The one file the write creates, below the test's folder; empty when it creates none.
    std::string created;
};

class WindowsPathWriteForm : public testing::TestWithParam<WritePathCase> {};

// A game folder on drive C: and one on this machine's own disk, each with its folders in
// place; the write goes to the file a Windows program with C:\ as its current folder would
// write, and nowhere else: not into the process's folder, never a name with a backslash.
TEST_P(WindowsPathWriteForm, CreatesOnlyTheFileWindowsWould) {
    const WritePathCase& c = GetParam();
    qmtest::WinePrefix prefix;
    qmtest::TempDir cwd;
    std::filesystem::create_directories(prefix.onDriveC("Games/OP/Assets/Scripts"));
    std::filesystem::path linux = prefix.root() / "linux";
    std::filesystem::create_directories(linux / "SFC/Assets/Scripts");
    std::string path = c.windowsPath;
    if (std::string::size_type at = path.find("<linux>"); at != std::string::npos) {
        path.replace(at, 7, linux.string());
    }
    std::vector<std::string> expected = FilesBelow(prefix.root());
    ScopedCwd inCwd(cwd.path());
    SetLastError(0);
    BOOL written = WritePrivateProfileStringA("UI", "UIType", "1", path.c_str());
    EXPECT_EQ(written != FALSE, c.error == 0) << path;
    EXPECT_EQ(GetLastError(), c.error);
    if (!c.created.empty()) {
        expected.push_back(c.created);
        std::sort(expected.begin(), expected.end());
    }
    EXPECT_EQ(FilesBelow(prefix.root()), expected);
    EXPECT_TRUE(std::filesystem::is_empty(cwd.path())) << "nothing lands in the process's folder";
    for (const std::string& file : FilesBelow(prefix.root())) {
        EXPECT_EQ(file.find('\\'), std::string::npos) << file;
    }
}

const WritePathCase kWritePathCases[] = {
    {"DriveLetter", R"(C:\Games\OP\sfc.ini)", 0, "drive_c/Games/OP/sfc.ini"},
    {"NoDriveLetter", R"(Games\OP\sfc.ini)", 0, "drive_c/Games/OP/sfc.ini"},
    {"FromTheRoot", R"(\Games\OP\Assets\Scripts\scripts.ini)", 0,
     "drive_c/Games/OP/Assets/Scripts/scripts.ini"},
    {"EmptyGameFolder", R"(\sfc.ini)", 0, "drive_c/sfc.ini"},
    {"NoDriveLetterCaseDiffers", R"(games\op\SFC.INI)", 0, "drive_c/Games/OP/SFC.INI"},
    {"LinuxPathWithBackslashes", R"(<linux>/SFC\Assets\Scripts\scripts.ini)", 0,
     "linux/SFC/Assets/Scripts/scripts.ini"},
    {"LinuxPathCaseDiffers", R"(<linux>/sfc\assets\scripts\scripts.ini)", 0,
     "linux/SFC/Assets/Scripts/scripts.ini"},
    {"LinuxPathMissingFolder", R"(<linux>/EAW\sfc.ini)", ERROR_PATH_NOT_FOUND, ""},
    {"NoDriveLetterMissingFolder", R"(Games\EAW\sfc.ini)", ERROR_PATH_NOT_FOUND, ""},
    {"NetworkShare", R"(\\server\share\sfc.ini)", ERROR_BAD_NETPATH, ""},
};

INSTANTIATE_TEST_SUITE_P(Forms, WindowsPathWriteForm, testing::ValuesIn(kWritePathCases),
                         qmtest::CaseName<WritePathCase>);

TEST(WindowsPathRead, FormsWithoutADriveLetterReadDriveC) {
    qmtest::WinePrefix prefix;
    qmtest::WriteBytes(prefix.onDriveC("Games/OP/sfc.ini"), "[UI]\r\nUIType=2\r\n");
    qmtest::TempDir cwd;
    qmtest::WriteBytes(cwd.path() / "Games/OP/sfc.ini", "[UI]\r\nUIType=9\r\n");
    ScopedCwd inCwd(cwd.path());
    EXPECT_EQ(Read(R"(Games\OP\sfc.ini)"), "2");
    EXPECT_EQ(Read(R"(\Games\OP\sfc.ini)"), "2");
    EXPECT_EQ(Read((prefix.driveC().string() + R"(\Games\OP\sfc.ini)").c_str()), "2");
}

} // namespace
