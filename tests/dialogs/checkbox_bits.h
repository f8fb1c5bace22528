// Checkboxes that each stand for one bit of a stored value: what a test needs to see that a
// dialog shows each bit in exactly its own box, and stores each box as exactly its own bit.
#pragma once

#include "res/main_dialog_ids.h"

#include <initializer_list>
#include <span>
#include <string>

namespace qmtest {

// A checkbox and the bit it stands for.
struct CheckboxBit {
    int checkbox;
    int bit;
};

// The main dialogs' hull checkboxes, Frigate's to Battleship's, and their bits.
inline constexpr CheckboxBit kMainHullBits[] = {
    {IDC_FRIGATE, 3},
    {IDC_DESTROYER, 4},
    {IDC_WAR_DESTROYER, 5},
    {IDC_LIGHT_CRUISER, 6},
    {IDC_HEAVY_CRUISER, 7},
    {IDC_NEW_HEAVY_CRUISER, 8},
    {IDC_HEAVY_BATTLECRUISER, 9},
    {IDC_CARRIER, 10},
    {IDC_DREADNOUGHT, 11},
    {IDC_BATTLESHIP, 12},
};

// The stored text of a value with only this bit set; a text no value has when `bit` is no
// bit of one.
inline std::string OnlyBit(int bit) {
    if (bit < 0 || bit > 31) {
        return "<no bit " + std::to_string(bit) + ">";
    }
    return std::to_string(static_cast<int>(1u << bit));
}

// The stored text of a value with these bits set and no other.
inline std::string OnlyBits(std::initializer_list<int> bits) {
    unsigned value = 0;
    for (int bit : bits) {
        if (bit < 0 || bit > 31) {
            return "<no bit " + std::to_string(bit) + ">";
        }
        value |= 1u << bit;
    }
    return std::to_string(static_cast<int>(value));
}

// The bit `checkbox` stands for among `boxes`; -1 when it is none of them.
constexpr int BitOf(std::span<const CheckboxBit> boxes, int checkbox) {
    for (const CheckboxBit& box : boxes) {
        if (box.checkbox == checkbox) {
            return box.bit;
        }
    }
    return -1;
}

// The checkbox that stands for `bit` among `boxes`; 0 when none does.
constexpr int CheckboxOfBit(std::span<const CheckboxBit> boxes, int bit) {
    for (const CheckboxBit& box : boxes) {
        if (box.bit == bit) {
            return box.checkbox;
        }
    }
    return 0;
}

} // namespace qmtest
