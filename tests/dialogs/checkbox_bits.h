// Checkboxes that each stand for one bit of a stored value: what a test needs to see that a
// dialog shows each bit in exactly its own box, and stores each box as exactly its own bit.
#pragma once

#include "res/main_dialog_ids.h"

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

// The stored text of a value with only this bit set.
inline std::string OnlyBit(int bit) {
    return std::to_string(static_cast<int>(1u << bit));
}

} // namespace qmtest
