// The EAW program's edition: "Starfleet Command II", ten races, no late years key, no
// enhanced shiplist keys, and the era Late when none is stored.
#include "editions/edition.h"

namespace edition {
namespace {

using enum SettingsFile;
using enum Field;
using enum Conversion;

constexpr KeyRead kLoadKeys[] = {
    {Scripts, "multiplier", Multiplier, Number, "1.1"},
    {Scripts, "type", Type, Integer, "0"},
    {Scripts, "rrace", RaceSetSingle, Integer, "-1"},
    {Scripts, "srace", RaceSetMixed, Integer, "-1"},
    {Scripts, "hull", Hull, Integer, "-1"},
    {Scripts, "era", Era, Integer, "2"},                         // Late
    {Scripts, "hullpercentA", HullOddsA, Integer, "1093813840"}, // odds 80, 70, 50, 65
    {Scripts, "hullpercentB", HullOddsB, Integer, "339160380"},  // odds 60, 45, 55, 20
    {Scripts, "hullpercentC", HullOddsC, Integer, "657950"},     // odds 30, 10, 10, 0
    {Game, "UIType", UIType, Number, "0"},
    {Scripts, "ModSupport", ModSupport, Number, "-9"}, // every option but the enhanced shiplist
};

constexpr KeyWrite kSaveKeys[] = {
    {Scripts, "multiplier", Multiplier},
    {Scripts, "type", Type},
    {Scripts, "rrace", RaceSetSingle},
    {Scripts, "srace", RaceSetMixed},
    {Scripts, "race", Race},
    {Scripts, "hull", Hull},
    {Scripts, "hullpercentA", HullOddsA},
    {Scripts, "hullpercentB", HullOddsB},
    {Scripts, "hullpercentC", HullOddsC},
    {Scripts, "era", Era},
    {Game, "UIType", UIType},
    {Scripts, "ModSupport", ModSupport},
};

// Bits 0 to 7 the empires, 8 Unaligned Pirates, 9 the monster.
constexpr RaceBit kRaceBits[] = {
    {1001, 0}, {1004, 5}, {1006, 4}, {1008, 6}, {1002, 1},
    {1005, 3}, {1007, 7}, {1010, 9}, {1009, 8}, {1003, 2},
};

} // namespace

const Edition theEdition = {
    "Software\\Taldren\\Starfleet Command II", "Path", kLoadKeys, kSaveKeys, kRaceBits,
};

} // namespace edition
