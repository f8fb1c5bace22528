// Load and Save through the system's profile and registry functions as they are wherever the
// tests run (on Windows the system's own): the game found through its registry entry, the
// values read back from the files they went to. What only a byte-for-byte comparison shows is
// the Linux writer's business (load_save_test.cpp).
#include "settings_fixture.h"

#include "platform/win32.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace qmtest;

using SystemFiles = GameTest;

TEST_F(SystemFiles, TheGameDirectoryIsTheRegisteredOneWithOneTrailingBackslash) {
    CMissionSettings r{EditionUnderTest()};
    std::string dir = "unchanged";
    ASSERT_TRUE(r.FindGameDirectory(dir));
    EXPECT_EQ(dir.back(), '\\');
    EXPECT_EQ(dir.find("\\\\"), std::string::npos) << dir;
    std::string scripts;
    ASSERT_TRUE(r.GetScriptsDirectory(scripts));
    EXPECT_EQ(scripts, dir + "Assets\\Scripts\\");
}

TEST_F(SystemFiles, SaveWritesEveryKeyWhereLoadFindsItAgain) {
    const CMissionSettings sample = SampleRecord();
    CMissionSettings saved = sample;
    ASSERT_TRUE(saved.Save());
    for (const SavedKey& key : kEdition.saveOrder) {
        const std::filesystem::path file = key.file == IniFile::Scripts ? scriptsIni() : sfcIni();
        const char* section = key.file == IniFile::Scripts ? "Mul_Vantora" : "UI";
        char text[64] = "";
        GetPrivateProfileStringA(section, key.key.c_str(), "", text, sizeof text,
                                 file.string().c_str());
        EXPECT_EQ(text, key.sample) << key.key;
    }

    CMissionSettings loaded{EditionUnderTest()};
    ASSERT_TRUE(loaded.Load());
    Snapshot expected = Take(saved);
    expected.enhHull = expected.enhRoles = expected.production = 0; // not main keys
    expected.enhOdds = {};
    if (kEdition.lateYearsWhenMissing == 0) {
        expected.lateYears = 0; // the key this edition never reads
    }
    EXPECT_EQ(Take(loaded), expected);
}

TEST_F(SystemFiles, SaveKeepsTheOtherSectionsAndKeysOfTheFile) {
    WriteBytes(sfcIni(), "[Options]\r\nUIType=9\r\n[UI]\r\nFont=8\r\nUIType=was\r\n");
    CMissionSettings r = SampleRecord();
    ASSERT_TRUE(r.Save());
    auto value = [&](const char* section, const char* key) {
        char text[64] = "";
        GetPrivateProfileStringA(section, key, "<none>", text, sizeof text,
                                 sfcIni().string().c_str());
        return std::string(text);
    };
    EXPECT_EQ(value("Options", "UIType"), "9");
    EXPECT_EQ(value("UI", "Font"), "8");
    EXPECT_EQ(value("UI", "UIType"), "1");
}

TEST_F(SystemFiles, WithoutSettingsFilesLoadGivesTheDefaultsAndCreatesNothing) {
    CMissionSettings r{EditionUnderTest()};
    ASSERT_TRUE(r.Load());
    EXPECT_EQ(Take(r), LoadedDefaults());
    EXPECT_FALSE(std::filesystem::exists(scriptsIni()));
    EXPECT_FALSE(std::filesystem::exists(sfcIni()));
}

} // namespace
