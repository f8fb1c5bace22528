// The settings fixture's helpers that stage what only our Linux stand-ins can: a write that
// fails at a chosen call, and a system.reg written whole.
#include "settings_fixture.h"

#include <algorithm>

#include "platform/win32.h"
#include "tests/platform/seam/test_seam.h"
#include "tests/support/temp_dir.h"

namespace qmtest {

void GameTest::expectEachFileWriteCanEndTheSave(
    const std::vector<SavedKey>& keys, bool (CMissionSettings::*save)(),
    const std::function<void(std::size_t, const CMissionSettings&)>& check) {
    auto path = [&](IniFile file) { return file == IniFile::Scripts ? scriptsIni() : sfcIni(); };
    std::vector<IniFile> files; // in the order the save writes them
    for (const SavedKey& key : keys) {
        if (std::find(files.begin(), files.end(), key.file) == files.end()) {
            files.push_back(key.file);
        }
    }
    ASSERT_FALSE(files.empty());
    for (std::size_t failing = 0; failing < files.size(); ++failing) {
        SCOPED_TRACE(files[failing] == IniFile::Scripts ? "failing write: scripts.ini"
                                                        : "failing write: sfc.ini");
        std::string scripts = "[Mul_Vantora]\r\n";
        std::string sfc = "[UI]\r\n";
        for (const SavedKey& key : keys) {
            (key.file == IniFile::Scripts ? scripts : sfc) += key.key + "=was-" + key.key + "\r\n";
        }
        WriteBytes(scriptsIni(), scripts);
        WriteBytes(sfcIni(), sfc);
        platform::test::ClearFaults();
        platform::test::FailProfileWrite(static_cast<int>(failing) + 1, ERROR_DISK_FULL);

        CMissionSettings r = SampleRecord();
        EXPECT_FALSE((r.*save)());
        EXPECT_EQ(GetLastError(), ERROR_DISK_FULL);
        EXPECT_EQ(platform::test::ProfileWriteCalls(), static_cast<int>(failing) + 1)
            << "one write for each file, none after the failed one";
        for (std::size_t f = failing; f < files.size(); ++f) {
            EXPECT_EQ(ReadBytes(path(files[f])), files[f] == IniFile::Scripts ? scripts : sfc);
        }
        for (const SavedKey& key : keys) {
            const std::size_t at = static_cast<std::size_t>(
                std::find(files.begin(), files.end(), key.file) - files.begin());
            if (at < failing) {
                EXPECT_EQ(ValueOf(path(key.file),
                                  key.file == IniFile::Scripts ? "Mul_Vantora" : "UI", key.key),
                          key.sample)
                    << key.key;
            }
        }
        if (check) {
            check(failing, r);
        }
    }
}

std::string RegistryNaming(const std::string& dir) {
    auto escape = [](const std::string& text) {
        std::string out;
        for (char c : text) {
            out += c == '\\' ? std::string("\\\\") : std::string(1, c);
        }
        return out;
    };
    return "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win32\n\n[" +
           escape(kEdition.registryKey) + "] 1734220800\n\"" + kEdition.registryValue + "\"=\"" +
           escape(dir) + "\"\n";
}

} // namespace qmtest
