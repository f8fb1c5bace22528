// The odds fields of the dialogs and the bytes of the packed keys that OK writes them to:
// each field is given its own value, and each byte is checked against the field it came
// from, so that two fields whose indexes are swapped show.
#pragma once

#include "res/main_dialog_ids.h"
#include "ui/dialog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>

namespace qmtest {

// An odds field and the index of its odds.
struct OddsField {
    int id;
    int index;
};

// The main dialogs' odds fields, as their template documents them: Frigate's to
// Battleship's, then the monster's. Index 11 belongs to no field.
inline constexpr OddsField kMainOddsFields[] = {
    {IDC_FRIGATE_ODDS, 0},
    {IDC_DESTROYER_ODDS, 1},
    {IDC_WAR_DESTROYER_ODDS, 2},
    {IDC_LIGHT_CRUISER_ODDS, 3},
    {IDC_HEAVY_CRUISER_ODDS, 4},
    {IDC_NEW_HEAVY_CRUISER_ODDS, 5},
    {IDC_HEAVY_BATTLECRUISER_ODDS, 6},
    {IDC_CARRIER_ODDS, 7},
    {IDC_DREADNOUGHT_ODDS, 8},
    {IDC_BATTLESHIP_ODDS, 9},
    {IDC_MONSTER_ODDS, 10},
};

// Byte `n` (0: the least significant) of a packed odds key's text, as the odds it holds.
inline int OddsByte(const std::string& packedText, int n) {
    const auto packed = static_cast<std::uint32_t>(std::strtoll(packedText.c_str(), nullptr, 10));
    return static_cast<std::int8_t>((packed >> (8 * n)) & 0xFFu);
}

// Types `first + index` into each field of the open dialog; every field must be open.
inline void TypeEachOdds(CDialog& d, std::span<const OddsField> fields, int first) {
    ui::DialogInput& user = ui::InputTo(d);
    for (const OddsField& field : fields) {
        ASSERT_TRUE(ui::StateOf(d).Find(field.id)->enabled) << field.id;
        ASSERT_TRUE(user.Focus(field.id));
        user.PressDelete();
        user.TypeText(std::to_string(first + field.index));
    }
}

// Expects each field's `first + index` in its byte: index / 4 picks the key, four a key.
inline void ExpectEachOddsByte(const std::function<std::string(const char*)>& value,
                               std::span<const char* const> keys, std::span<const OddsField> fields,
                               int first) {
    for (const OddsField& field : fields) {
        EXPECT_EQ(OddsByte(value(keys[static_cast<std::size_t>(field.index / 4)]), field.index % 4),
                  first + field.index)
            << field.id;
    }
}

} // namespace qmtest
