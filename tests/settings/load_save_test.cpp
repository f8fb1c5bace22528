// Load and Save of the main keys against real files in a Wine prefix, for this program's
// edition.
#include "settings_fixture.h"

#include "platform/win32.h"
#include "tests/platform/seam/test_seam.h"
#include "tests/support/settled_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace qmtest;
using Keys = std::vector<std::pair<std::string, std::string>>;

const char* const kMulVantora = "Mul_Vantora";

// The keys Save writes to one file, with the texts of the sample record or of the defaults.
Keys Expected(IniFile file, bool sample) {
    Keys keys;
    for (const SavedKey& key : kEdition.saveOrder) {
        if (key.file == file) {
            keys.emplace_back(key.key, sample ? key.sample : key.defaults);
        }
    }
    return keys;
}

class LoadSave : public GameTest {
protected:
    LoadSave() { platform::test::ClearFaults(); }

    void writeScripts(const std::string& lines) {
        WriteBytes(scriptsIni(), "[Mul_Vantora]\r\n" + lines);
    }
    void writeSfc(const std::string& lines) { WriteBytes(sfcIni(), "[UI]\r\n" + lines); }
};

TEST_F(LoadSave, LoadConvertsEachKeysText) {
    struct Case {
        const char* name;
        std::string scripts;
        std::string sfc;
        std::function<void(Snapshot&)> expect;
    };
    const std::string longValue = std::string(62, '0') + "12"; // 63 characters read: "0...01"
    const Case cases[] = {
        {"empty value is the default", "multiplier=\r\nhull=\r\nera=\r\n", "UIType=\r\n",
         [](Snapshot&) {}},
        {"blank value is the default", "multiplier=   \r\n", "", [](Snapshot&) {}},
        {"text without a number is 0", "multiplier=abc\r\nhull=abc\r\nera=x\r\n", "UIType=abc\r\n",
         [](Snapshot& s) {
             s.multiplier = 0;
             s.hull = 0;
             s.era = 0;
         }},
        {"plain values",
         "multiplier=2.5\r\ntype=1\r\nrrace=5\r\nsrace=768\r\nhull=24\r\nera=3\r\n"
         "ModSupport=16\r\n",
         "UIType=2\r\n",
         [](Snapshot& s) {
             s.multiplier = 2.5f;
             s.type = 1;
             s.races = {5, 768};
             s.hull = 24;
             s.era = 3;
             s.uiType = 2;
             s.flags = {false, false, false, true};
         }},
        {"numbers truncate toward zero", "ModSupport=5.9\r\n", "UIType=2.7\r\n",
         [](Snapshot& s) {
             s.uiType = 2;
             s.flags = {false, true, false, false}; // 5
         }},
        {"negative numbers truncate toward zero", "", "UIType=-2.7\r\n",
         [](Snapshot& s) { s.uiType = -2; }},
        {"numbers keep the low 32 bits", "ModSupport=4294967287\r\n", "UIType=4294967298.5\r\n",
         [](Snapshot& s) { s.uiType = 2; }},
        {"numbers beyond 64 bits give 0", "ModSupport=1e19\r\n", "UIType=-1e300\r\n",
         [](Snapshot& s) {
             s.flags = {false, false, false, false};
         }},
        {"integers wrap in 32 bits",
         "rrace=4294967297\r\nsrace=-2147483649\r\nhull=99999999999999999999\r\n", "",
         [](Snapshot& s) {
             s.races = {1, 2147483647};
             s.hull = 1661992959;
         }},
        {"multiplier beyond the float range", "multiplier=-1e39\r\n", "",
         [](Snapshot& s) { s.multiplier = -std::numeric_limits<float>::infinity(); }},
        {"multiplier in quotes", "multiplier=\"1.5\"\r\n", "",
         [](Snapshot& s) { s.multiplier = 1.5f; }},
        {"a decimal comma ends the number", "multiplier=1,75\r\n", "",
         [](Snapshot& s) { s.multiplier = 1.0f; }},
        {"only the first 63 characters are read", "hull=" + longValue + "\r\n", "",
         [](Snapshot& s) { s.hull = 1; }},
        {"odds are unpacked four to a key", "hullpercentA=-1\r\nhullpercentC=1684234849\r\n", "",
         [](Snapshot& s) {
             s.odds[0] = s.odds[1] = s.odds[2] = s.odds[3] = -1;
             s.odds[8] = 97;
             s.odds[9] = 98;
             s.odds[10] = 99;
             s.odds[11] = 100;
         }},
        {"a packed key's default covers its own four odds only", "hullpercentB=abc\r\n", "",
         [](Snapshot& s) { s.odds[4] = s.odds[5] = s.odds[6] = s.odds[7] = 0; }},
        {"keys of other sections are not read", "\r\n[Mul_Other]\r\nmultiplier=2.0\r\nhull=3\r\n",
         "\r\n[Options]\r\nUIType=2\r\n", [](Snapshot&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeScripts(c.scripts);
        writeSfc(c.sfc);
        CMissionSettings r{EditionUnderTest()};
        ASSERT_TRUE(r.Load());
        Snapshot expected = LoadedDefaults();
        c.expect(expected);
        EXPECT_EQ(Take(r), expected);
    }
}

TEST_F(LoadSave, EachKeyIsReadAsANumberOrAsAnInteger) {
    // "1e1" is 10 as a number and 1 as an integer, which stops at the letter.
    struct Case {
        const char* key;
        bool number;
        std::function<void(Snapshot&, int)> holds;
    };
    const auto odds = [](std::size_t first) {
        return [first](Snapshot& s, int value) {
            s.odds[first] = value;
            s.odds[first + 1] = s.odds[first + 2] = s.odds[first + 3] = 0;
        };
    };
    const Case cases[] = {
        {"multiplier", true, [](Snapshot& s, int v) { s.multiplier = static_cast<float>(v); }},
        {"type", false, [](Snapshot& s, int v) { s.type = v; }},
        {"rrace", false, [](Snapshot& s, int v) { s.races[0] = v; }},
        {"srace", false, [](Snapshot& s, int v) { s.races[1] = v; }},
        {"hull", false, [](Snapshot& s, int v) { s.hull = v; }},
        {"era", false, [](Snapshot& s, int v) { s.era = v; }},
        {"X1EraSettings", false, [](Snapshot& s, int v) { s.lateYears = v; }},
        {"hullpercentA", false, odds(0)},
        {"hullpercentB", false, odds(4)},
        {"hullpercentC", false, odds(8)},
        {"UIType", true, [](Snapshot& s, int v) { s.uiType = v; }},
        {"ModSupport", true,
         [](Snapshot& s, int v) {
             s.flags = {(v & 2) != 0, (v & 4) != 0, (v & 8) != 0, (v & 16) != 0};
         }},
    };
    int read = 0;
    for (const Case& c : cases) {
        const auto saved = std::find_if(kEdition.saveOrder.begin(), kEdition.saveOrder.end(),
                                        [&](const SavedKey& key) { return key.key == c.key; });
        if (saved == kEdition.saveOrder.end()) {
            continue; // a key this edition does not know
        }
        SCOPED_TRACE(c.key);
        const std::string line = std::string(c.key) + "=1e1\r\n";
        writeScripts(saved->file == IniFile::Scripts ? line : "");
        writeSfc(saved->file == IniFile::Sfc ? line : "");
        CMissionSettings r{EditionUnderTest()};
        ASSERT_TRUE(r.Load());
        Snapshot expected = LoadedDefaults();
        c.holds(expected, c.number ? 10 : 1);
        EXPECT_EQ(Take(r), expected);
        ++read;
    }
    EXPECT_EQ(static_cast<std::size_t>(read + 1), kEdition.saveOrder.size()) << "all but race";
}

TEST_F(LoadSave, LoadKeepsTheEnhancedFieldsAndAFailedLoadChangesNothing) {
    const Snapshot sample = Take(SampleRecord());
    CMissionSettings r = SampleRecord();
    ASSERT_TRUE(r.Load());
    const Snapshot loaded = Take(r);
    EXPECT_EQ(loaded.enhHull, sample.enhHull);
    EXPECT_EQ(loaded.enhRoles, sample.enhRoles);
    EXPECT_EQ(loaded.production, sample.production);
    EXPECT_EQ(loaded.enhOdds, sample.enhOdds);

    WinePrefix elsewhere; // no game registered
    CMissionSettings untouched = SampleRecord();
    EXPECT_FALSE(untouched.Load());
    EXPECT_EQ(Take(untouched), sample);
}

TEST_F(LoadSave, AFailedLookupLeavesTheRegistrysReasonInTheLastError) {
    WinePrefix elsewhere;
    elsewhere.addKey(kEdition.registryKey); // the key without its value
    CMissionSettings r{EditionUnderTest()};
    EXPECT_FALSE(r.Load());
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(platform::test::OpenRegistryKeys(), 0);
}

// A settings file that is there and cannot be read is a failure with the read's reason in
// the last error, never the defaults; a missing file is no failure (the defaults).
TEST_F(LoadSave, AFileThatIsThereButCannotBeReadFailsTheLoadWithItsReason) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> lay; // puts it in the file's place
        DWORD error;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& file) { fs::create_directories(file); }, 5},
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, 50},
        {"larger than 64 MiB",
         [](const fs::path& file) {
             WriteBytes(file, "[Mul_Vantora]\r\nmultiplier=2.25\r\n[UI]\r\nUIType=2\r\n");
             fs::resize_file(file, (std::uintmax_t{64} << 20) + 1);
         },
         8},
    };
    for (const bool sfc : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(sfc ? "sfc.ini " : "scripts.ini ") + c.name);
            writeScripts("multiplier=2.25\r\n");
            writeSfc("UIType=2\r\n");
            const fs::path file = sfc ? sfcIni() : scriptsIni();
            fs::remove(file);
            c.lay(file);
            CMissionSettings r{EditionUnderTest()};
            SetLastError(ERROR_SUCCESS);
            EXPECT_FALSE(r.Load());
            EXPECT_EQ(GetLastError(), c.error);
            fs::remove_all(file);
        }
    }
    // Both missing: the defaults, and no failure.
    CMissionSettings r{EditionUnderTest()};
    EXPECT_TRUE(r.Load());
}

// Each profile read may open its file, but an unchanged file's bytes are read once per load.
TEST_F(LoadSave, LoadReadsEachFileOnce) {
    writeScripts("multiplier=2.25\r\nhull=7\r\nera=2\r\n");
    writeSfc("UIType=2\r\n");
    ASSERT_TRUE(qmtest::WaitUntilChangesShow(scriptsIni()));
    ASSERT_TRUE(qmtest::WaitUntilChangesShow(sfcIni()));
    platform::test::ForgetProfileFiles();
    const int before = platform::test::ProfileFileReads();
    CMissionSettings r{EditionUnderTest()};
    ASSERT_TRUE(r.Load());
    EXPECT_EQ(r.GetMultiplier(), 2.25f);
    EXPECT_EQ(r.GetUIType(), 2);
    EXPECT_EQ(platform::test::ProfileFileReads() - before, 2) << "scripts.ini and sfc.ini";
}

TEST_F(LoadSave, SaveAfterLoadWithoutFilesWritesTheDefaultsInOrder) {
    CMissionSettings r{EditionUnderTest()};
    ASSERT_TRUE(r.Load());
    ASSERT_TRUE(r.Save());
    EXPECT_EQ(SectionKeys(scriptsIni(), kMulVantora), Expected(IniFile::Scripts, false));
    EXPECT_EQ(SectionKeys(sfcIni(), "UI"), Expected(IniFile::Sfc, false));
    EXPECT_EQ(platform::test::ProfileWriteCalls(), 2) << "one write for each file";
}

TEST_F(LoadSave, SaveWritesEveryKeyAndZeroesTheLastHullOdds) {
    CMissionSettings r = SampleRecord();
    ASSERT_TRUE(r.Save());
    EXPECT_EQ(SectionKeys(scriptsIni(), kMulVantora), Expected(IniFile::Scripts, true));
    EXPECT_EQ(SectionKeys(sfcIni(), "UI"), Expected(IniFile::Sfc, true));

    Snapshot expected = Take(SampleRecord());
    expected.odds[11] = 0;
    EXPECT_EQ(Take(r), expected);
}

// Each file is written once with all of its keys: a failed write leaves that file whole,
// never some keys new and some old.
TEST_F(LoadSave, AFailedFileWriteEndsSaveWithThatFileAsItWas) {
    expectEachFileWriteCanEndTheSave(kEdition.saveOrder, &CMissionSettings::Save,
                                     [&](std::size_t, const CMissionSettings& r) {
                                         // Zeroed as the keys were gathered, before any write.
                                         EXPECT_EQ(r.GetHullOdds(11), 0);
                                     });
}

TEST_F(LoadSave, SaveThatCannotWriteScriptsIniWritesNothing) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& scripts)> stage;
        DWORD error;
    };
    const Case cases[] = {
        {"scripts folder missing",
         [](const std::filesystem::path& scripts) {
             std::filesystem::remove_all(scripts.parent_path());
         },
         ERROR_PATH_NOT_FOUND},
        {"scripts.ini write-protected",
         [](const std::filesystem::path& scripts) {
             WriteBytes(scripts, "[Mul_Vantora]\r\nmultiplier=1.50\r\n");
             std::filesystem::permissions(scripts, std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::group_read |
                                                       std::filesystem::perms::others_read);
         },
         ERROR_ACCESS_DENIED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_directories(scriptsIni().parent_path());
        WriteBytes(sfcIni(), "[UI]\nUIType=2\n");
        c.stage(scriptsIni());
        const std::string scriptsBefore = ReadBytes(scriptsIni());

        platform::test::ClearFaults();
        CMissionSettings r = SampleRecord();
        EXPECT_FALSE(r.Save());
        EXPECT_EQ(GetLastError(), c.error);
        EXPECT_EQ(platform::test::ProfileWriteCalls(), 1);
        EXPECT_EQ(ReadBytes(scriptsIni()), scriptsBefore);
        EXPECT_EQ(ReadBytes(sfcIni()), "[UI]\nUIType=2\n");
        std::filesystem::remove_all(scriptsIni().parent_path());
    }
}

TEST_F(LoadSave, ASecondLookupThatFailsEndsLoadWithTheScriptsKeysApplied) {
    writeScripts("multiplier=2.5\r\nhull=7\r\nModSupport=3\r\n");
    writeSfc("UIType=2\r\n");
    CMissionSettings r = SampleRecord();
    const Snapshot before = Take(r);
    platform::test::FailRegistryOpenAt(2, ERROR_ACCESS_DENIED);
    EXPECT_FALSE(r.Load());
    const Snapshot after = Take(r);
    EXPECT_EQ(r.GetMultiplier(), 2.5f);
    EXPECT_TRUE(r.IsHullSet(0));
    EXPECT_FALSE(r.IsHullSet(3));
    EXPECT_EQ(r.GetEra(), kEdition.eraWhenMissing);
    EXPECT_EQ(r.GetUIType(), SampleRecord().GetUIType()) << "sfc.ini was not reached";
    EXPECT_EQ(after.flags, before.flags) << "ModSupport is read after sfc.ini";
}

TEST_F(LoadSave, ASecondLookupThatFailsEndsSaveBeforeAnyWrite) {
    CMissionSettings r = SampleRecord();
    platform::test::FailRegistryOpenAt(2, ERROR_ACCESS_DENIED);
    EXPECT_FALSE(r.Save());
    EXPECT_EQ(platform::test::ProfileWriteCalls(), 0);
    EXPECT_FALSE(std::filesystem::exists(scriptsIni()));
    EXPECT_EQ(platform::test::OpenRegistryKeys(), 0);
}

TEST_F(LoadSave, SaveWithoutTheGameRegisteredWritesNothing) {
    WinePrefix elsewhere;
    CMissionSettings r = SampleRecord();
    EXPECT_FALSE(r.Save());
    EXPECT_EQ(platform::test::ProfileWriteCalls(), 0);
    EXPECT_EQ(r.GetHullOdds(11), 99);
}

TEST_F(LoadSave, LoadThenSaveCarriesEveryBitAndWritesRaceFromTheMode) {
    struct Case {
        const char* name;
        std::string scripts;
        std::function<void(CMissionSettings&)> change;
        Keys written; // some of the keys Save writes, with their texts
    };
    const Case cases[] = {
        {"single mode writes race 0",
         "type=0\r\nsrace=5\r\n",
         [](CMissionSettings&) {},
         {{"type", "0"}, {"srace", "5"}, {"race", "0"}}},
        {"mixed mode writes race as srace",
         "type=1\r\nsrace=5\r\n",
         [](CMissionSettings&) {},
         {{"type", "1"}, {"srace", "5"}, {"race", "5"}}},
        {"any other type is kept and writes race as srace",
         "type=7\r\nsrace=-1\r\n",
         [](CMissionSettings&) {},
         {{"type", "7"}, {"race", "-1"}}},
        {"a type whose low 8 bits are 0 still writes race as srace",
         "type=256\r\nsrace=3\r\n",
         [](CMissionSettings&) {},
         {{"type", "256"}, {"race", "3"}}},
        {"bits without a control pass through",
         "ModSupport=-9\r\nhull=-2147483648\r\n",
         [](CMissionSettings&) {},
         {{"ModSupport", "-9"}, {"hull", "-2147483648"}}},
        {"truncated ModSupport",
         "ModSupport=5.9\r\n",
         [](CMissionSettings&) {},
         {{"ModSupport", "5"}}},
        {"ModSupport's low 32 bits",
         "ModSupport=4294967287\r\n",
         [](CMissionSettings&) {},
         {{"ModSupport", "-9"}}},
        {"clearing flag 2 of -9",
         "ModSupport=-9\r\n",
         [](CMissionSettings& r) { r.SetX1OddsBoost(false); },
         {{"ModSupport", "-11"}}},
        {"setting flag 8 of -9",
         "ModSupport=-9\r\n",
         [](CMissionSettings& r) { r.SetEnhancedShiplist(true); },
         {{"ModSupport", "-1"}}},
        {"setting a flag already set",
         "ModSupport=-9\r\n",
         [](CMissionSettings& r) { r.SetFighterLoadouts(true); },
         {{"ModSupport", "-9"}}},
        {"multiplier 3",
         "",
         [](CMissionSettings& r) { r.SetMultiplier(3.0f); },
         {{"multiplier", "3.00"}}},
        {"odds index 11 is written as 0",
         "hullpercentC=-1\r\n",
         [](CMissionSettings&) {},
         {{"hullpercentC", "16777215"}}},
        {"odds 30, 10, 10 whatever index 11 held",
         "",
         [](CMissionSettings& r) { r.SetHullOdds(11, 77); },
         {{"hullpercentC", "657950"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeScripts(c.scripts);
        CMissionSettings r{EditionUnderTest()};
        ASSERT_TRUE(r.Load());
        c.change(r);
        ASSERT_TRUE(r.Save());
        for (const auto& [key, text] : c.written) {
            EXPECT_EQ(ValueOf(scriptsIni(), kMulVantora, key), text) << key;
        }
    }
}

TEST_F(LoadSave, EachLoadAndSaveLooksTheGameUpAfresh) {
    CMissionSettings r{EditionUnderTest()};
    ASSERT_TRUE(r.Load());
    prefix.writeSystemReg(RegistryNaming("C:\\Moved"));
    std::filesystem::create_directories(prefix.onDriveC("Moved/Assets/Scripts"));
    ASSERT_TRUE(r.Save());
    EXPECT_EQ(ValueOf(prefix.onDriveC("Moved/Assets/Scripts/scripts.ini"), kMulVantora, "hull"),
              "-1");
    EXPECT_EQ(ValueOf(prefix.onDriveC("Moved/sfc.ini"), "UI", "UIType"), "0");
    EXPECT_FALSE(std::filesystem::exists(scriptsIni()));
    EXPECT_FALSE(std::filesystem::exists(sfcIni()));
}

TEST_F(LoadSave, SaveChangesOnlyItsOwnValuesInAFileOfManySections) {
    WriteBytes(scriptsIni(), MissionScriptsFile({}));
    const std::string sfcBefore =
        "[Options]\nUIType=9\nScreen=800\n\n[UI]\nFont=8\nUIType=was\nSound=1\n[Other]\nUIType=5\n";
    WriteBytes(sfcIni(), sfcBefore);

    CMissionSettings r = SampleRecord();
    ASSERT_TRUE(r.Save());
    EXPECT_EQ(ReadBytes(scriptsIni()), MissionScriptsFile(SampleScriptsValues()));
    std::string sfcAfter = sfcBefore;
    sfcAfter.replace(sfcAfter.find("UIType=was"), 10, "UIType=1");
    EXPECT_EQ(ReadBytes(sfcIni()), sfcAfter);
}

TEST(RaceBits, EachRaceStandsAtItsBitAndTheDefaultsChooseTheEmpires) {
    const auto& races = EditionUnderTest().races;
    ASSERT_EQ(races.size(), kEdition.raceByBit.size());
    for (std::size_t i = 0; i < races.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(races[i].bit, static_cast<int>(i)) << "listed by bit, none left out";
        EXPECT_EQ(races[i].race, kEdition.raceByBit[i]);
        EXPECT_EQ(races[i].chosenByDefault, ((kEdition.racesByDefault >> i) & 1) != 0);
    }
}

} // namespace
