// What differs between the two programs, as data: where the game is registered, which
// settings keys exist, in which order they are read and written, what a missing key reads
// as, and which races the race sets hold, at which bits. Each program names its own
// (OpEdition, EawEdition) and hands it to what needs it.
#pragma once

#include <span>
#include <string_view>

namespace edition {

// The two settings files: the mission script's scripts.ini (section Mul_Vantora, in the
// game's Assets\Scripts\ folder) and the game's own sfc.ini (section UI).
enum class SettingsFile { Scripts, Game };

// Where a settings file lies below the game's installation directory, and the section of it
// that holds the keys the program reads and writes.
struct SettingsFileLocation {
    const char* folder; // below the installation directory, ending in a backslash; "": in it
    const char* name;
    const char* section;
};

inline constexpr SettingsFileLocation kScriptsIni = {"Assets\\Scripts\\", "scripts.ini",
                                                     "Mul_Vantora"};
inline constexpr SettingsFileLocation kSfcIni = {"", "sfc.ini", "UI"};

constexpr const SettingsFileLocation& LocationOf(SettingsFile file) {
    return file == SettingsFile::Scripts ? kScriptsIni : kSfcIni;
}

// The field of the settings record that a key is stored in. A packed odds key carries four
// consecutive odds values: A the indexes 0 to 3, B 4 to 7, and so on.
enum class Field {
    Multiplier,
    Type,
    RaceSetSingle,
    RaceSetMixed,
    Race, // written only: the race set in use, as the mission script reads it
    Hull,
    HullOddsA,
    HullOddsB,
    HullOddsC,
    Era,
    LateYears,
    UIType,
    ModSupport,
    EnhancedHulls,
    EnhancedRoles,
    ProductionAvailability,
    EnhancedOddsA,
    EnhancedOddsB,
    EnhancedOddsC,
    EnhancedOddsD,
    EnhancedOddsE,
};

// How the text of a key becomes a number. Integer: optional sign and decimal digits,
// wrapping in 32 bits (a packed odds key is then split into its four values). Number: a
// decimal floating-point number, rounded to the nearest float for the multiplier and
// truncated toward zero for every other field.
enum class Conversion { Integer, Number };

struct KeyRead {
    SettingsFile file;
    const char* key;
    Field field;
    Conversion conversion;
    const char* whenMissing; // read as if the key held this text when it is missing or empty
};

struct KeyWrite {
    SettingsFile file;
    const char* key;
    Field field;
};

// The races of the game's editions; each edition has some of them, each at a bit of its
// own. The dialogs give each race they show a checkbox.
enum class Race {
    Federation,
    Klingon,
    Romulan,
    Lyran,
    Hydran,
    Gorn,
    Isc,
    Mirak,
    OrionCartel,
    HouseOfKorgath,
    PrimeIndustries,
    TigerHeartCartel,
    BeastRaiders,
    Syndicate,
    WyldeFireCombine,
    Camboro,
    UnalignedPirates,
    Monster,
};

// A race of an edition: its bit in both race sets, and whether the default choice of races
// (Reset Defaults) holds it.
struct RaceBit {
    Race race;
    int bit;
    bool chosenByDefault;
};

// A race of an edition's own and its name, as the edition's checkbox gives it.
struct RaceName {
    Race race;
    const char* name;
};

struct Edition {
    const char* registryKey;            // under HKEY_LOCAL_MACHINE
    const char* registryValue;          // holds the game's installation directory
    const char* scriptVersion;          // of the Vantora mission script the program is made for
    std::span<const KeyRead> loadKeys;  // in the order Load reads them
    std::span<const KeyWrite> saveKeys; // in the order Save writes them
    std::span<const RaceBit> races;     // by bit
    // The names of the races only this edition has (those both have: SharedRaceName).
    std::span<const RaceName> ownRaceNames = {};
};

// The game's name, as players know it: the last name of its registry key.
inline std::string_view GameName(const Edition& edition) {
    std::string_view key = edition.registryKey;
    return key.substr(key.rfind('\\') + 1);
}

} // namespace edition
