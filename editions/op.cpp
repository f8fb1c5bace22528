// The OP program's edition: "Starfleet Command Orion Pirates", eighteen races, the late
// years key and the era "Use Game's" when none is stored.
#include "editions/op.h"

#include "editions/hull_odds.h"
#include "editions/mod_support.h"

namespace edition {
namespace {

using enum SettingsFile;
using enum Field;
using enum Conversion;

constexpr DecimalText kDefaultEraText{op::kDefaultEra};
constexpr DecimalText kDefaultLateYearsText{op::kDefaultLateYears};

constexpr KeyRead kLoadKeys[] = {
    {Scripts, "multiplier", Multiplier, Number, "1.1"},
    {Scripts, "type", Type, Integer, "0"},
    {Scripts, "rrace", RaceSetSingle, Integer, "-1"},
    {Scripts, "srace", RaceSetMixed, Integer, "-1"},
    {Scripts, "hull", Hull, Integer, "-1"},
    {Scripts, "era", Era, Integer, kDefaultEraText.text},
    {Scripts, "X1EraSettings", LateYears, Integer, kDefaultLateYearsText.text},
    {Scripts, "hullpercentA", HullOddsA, Integer, kPackedDefaultOdds<0>.text},
    {Scripts, "hullpercentB", HullOddsB, Integer, kPackedDefaultOdds<4>.text},
    {Scripts, "hullpercentC", HullOddsC, Integer, kPackedDefaultOdds<8>.text},
    {Game, "UIType", UIType, Number, "0"},
    {Scripts, "ModSupport", ModSupport, Number, kDefaultModSupportText.text},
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
    {Scripts, "X1EraSettings", LateYears},
    {Game, "UIType", UIType},
    {Scripts, "ModSupport", ModSupport},
};

} // namespace

const Edition theEdition = {
    op::kRegistryKey, op::kRegistryValue, op::kScriptVersion, kLoadKeys, kSaveKeys, op::kRaces,
};

} // namespace edition
