// What the settings tests of both programs share: the facts each program's test states about
// its own edition, a Wine prefix with the game registered, a record filled with sample
// values, and the record's values as one comparable snapshot.
#pragma once

#include "settings/mission_settings.h"
#include "tests/support/wine_prefix.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace qmtest {

enum class IniFile { Scripts, Sfc };

// One key that Save writes, with the text it writes for the record that Load fills when no
// settings file exists, and for SampleRecord().
struct SavedKey {
    IniFile file;
    std::string key;
    std::string defaults;
    std::string sample;
};

struct EditionFacts {
    std::string registryKey;
    std::string registryValue;
    std::string otherRegistryKey; // the other program's entry
    std::string otherRegistryValue;
    std::vector<SavedKey> saveOrder;
    std::int32_t eraWhenMissing;
    std::int32_t lateYearsWhenMissing;    // stays 0 where the key is never read
    std::vector<edition::Race> raceByBit; // the race of bit 0, 1, ...
    std::int32_t racesByDefault;          // the set of the races the defaults choose
};

// Defined by each program's test for its own edition.
extern const EditionFacts kEdition;
// The edition under test, whose registry entry and keys the records it makes use.
const edition::Edition& EditionUnderTest();

inline constexpr const char* kGameDir = "C:\\Games\\SFC";

// A Wine prefix in which the edition's registry entry names C:\Games\SFC, whose
// Assets\Scripts folder exists; neither settings file exists yet.
class GameTest : public ::testing::Test {
protected:
    GameTest();
    std::filesystem::path scriptsIni() const;
    std::filesystem::path sfcIni() const;

    // For each file that `keys` name, in the order they first name it: fills the files
    // with the values "was-<key>", makes that file's write (the first, second, ... profile
    // write of the save) fail and runs `save` on SampleRecord(). Expects the failure
    // reported, every key of the files written before it holding its sample text, and the
    // failing file and the files after it byte for byte as they were; `check(index of the
    // failing file, record)` adds what else the caller expects.
    void expectEachFileWriteCanEndTheSave(
        const std::vector<SavedKey>& keys, bool (CMissionSettings::*save)(),
        const std::function<void(std::size_t, const CMissionSettings&)>& check = {});

    WinePrefix prefix;
};

// system.reg bytes in which the edition's entry names `dir`, and nothing else is registered.
std::string RegistryNaming(const std::string& dir);

// The keys of the first section with this exact name, in file order (CR dropped).
std::vector<std::pair<std::string, std::string>> SectionKeys(const std::filesystem::path& file,
                                                             const std::string& section);

// The value of a key of SectionKeys, or "<missing>".
std::string ValueOf(const std::filesystem::path& file, const std::string& section,
                    const std::string& key);

// A record whose every field differs from the defaults, with 99 at odds index 11.
CMissionSettings SampleRecord();

// Every value the accessors show, the two race sets and the bit sets whole.
struct Snapshot {
    float multiplier = 0;
    int type = 0;
    std::array<std::int32_t, 2> races = {};
    std::int32_t hull = 0;
    std::array<int, 12> odds = {};
    std::int32_t era = 0;
    std::int32_t lateYears = 0;
    std::int32_t uiType = 0;
    std::array<bool, 4> flags = {}; // 2, 4, 8, 16
    std::int32_t enhHull = 0;
    std::int32_t enhRoles = 0;
    std::int32_t production = 0;
    std::array<int, 20> enhOdds = {};

    bool operator==(const Snapshot&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Snapshot& s);

Snapshot Take(const CMissionSettings& settings);

// What Load gives with no settings files; the enhanced fields stay 0.
Snapshot LoadedDefaults();

// A scripts.ini of twenty other mission sections, comments, blank lines and CRLF endings,
// with every key the programs know in Mul_Vantora, holding `value(key)` or "was-<key>".
std::string MissionScriptsFile(const std::vector<std::pair<std::string, std::string>>& values);

// The keys of the edition's Save with the sample texts, for MissionScriptsFile.
std::vector<std::pair<std::string, std::string>> SampleScriptsValues();

} // namespace qmtest
