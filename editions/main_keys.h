// The main keys of both editions, in one table: in the order Load reads them and Save writes
// them, with what a missing key reads as. An edition without the late years key leaves its
// rows out; the era's and the late years' defaults are the edition's own.
#pragma once

#include "editions/edition.h"
#include "editions/hull_odds.h"
#include "editions/mod_support.h"

#include <array>
#include <cstddef>

namespace edition {

namespace main_keys {

using enum SettingsFile;
using enum Field;
using enum Conversion;

// The era's and the late years' texts (nullptr here) are filled in from the edition.
inline constexpr KeyRead kLoad[] = {
    {Scripts, "multiplier", Multiplier, Number, "1.1"},
    {Scripts, "type", Type, Integer, "0"},
    {Scripts, "rrace", RaceSetSingle, Integer, "-1"},
    {Scripts, "srace", RaceSetMixed, Integer, "-1"},
    {Scripts, "hull", Hull, Integer, "-1"},
    {Scripts, "era", Era, Integer, nullptr},
    {Scripts, "X1EraSettings", LateYears, Integer, nullptr},
    {Scripts, "hullpercentA", HullOddsA, Integer, kPackedDefaultOdds<0>.text},
    {Scripts, "hullpercentB", HullOddsB, Integer, kPackedDefaultOdds<4>.text},
    {Scripts, "hullpercentC", HullOddsC, Integer, kPackedDefaultOdds<8>.text},
    {Game, "UIType", UIType, Number, "0"},
    {Scripts, "ModSupport", ModSupport, Number, kDefaultModSupportText.text},
};

inline constexpr KeyWrite kSave[] = {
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

template <class Key, std::size_t N> constexpr std::size_t Count(const Key (&keys)[N], bool late) {
    std::size_t count = 0;
    for (const Key& key : keys) {
        count += late || key.field != LateYears ? 1 : 0;
    }
    return count;
}

} // namespace main_keys

// The edition's load keys: the table's, with what a missing era reads as and, where the
// edition has the late years key, what a missing one reads as.
template <bool LateYears>
constexpr auto MainLoadKeys(const char* eraWhenMissing, const char* lateYearsWhenMissing) {
    std::array<KeyRead, main_keys::Count(main_keys::kLoad, LateYears)> keys{};
    std::size_t at = 0;
    for (KeyRead key : main_keys::kLoad) {
        if (key.field == Field::LateYears) {
            if (!LateYears) {
                continue;
            }
            key.whenMissing = lateYearsWhenMissing;
        } else if (key.field == Field::Era) {
            key.whenMissing = eraWhenMissing;
        }
        keys[at++] = key;
    }
    return keys;
}

// The edition's save keys: the table's, without the late years where it has none.
template <bool LateYears> constexpr auto MainSaveKeys() {
    std::array<KeyWrite, main_keys::Count(main_keys::kSave, LateYears)> keys{};
    std::size_t at = 0;
    for (const KeyWrite& key : main_keys::kSave) {
        if (LateYears || key.field != Field::LateYears) {
            keys[at++] = key;
        }
    }
    return keys;
}

} // namespace edition
