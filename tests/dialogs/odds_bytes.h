// The odds fields of the dialogs and the bytes of the packed keys that OK writes them to:
// each field is given its own value, and each byte is checked against the field it came
// from, so that two fields whose indexes are swapped show.
#pragma once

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

// The main dialogs' odds fields, as their template documents them: Frigate (1047) to
// Battleship (1038), then the monster (1048). Index 11 belongs to no field.
inline constexpr OddsField kMainOddsFields[] = {
    {1047, 0}, {1046, 1}, {1045, 2}, {1044, 3}, {1043, 4},  {1042, 5},
    {1041, 6}, {1040, 7}, {1039, 8}, {1038, 9}, {1048, 10},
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
