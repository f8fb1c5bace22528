// Checkboxes that each stand for one bit of a stored value: what a test needs to see that a
// dialog shows each bit in exactly its own box, and stores each box as exactly its own bit.
#pragma once

#include <string>

namespace qmtest {

// A checkbox and the bit it stands for.
struct CheckboxBit {
    int checkbox;
    int bit;
};

// The stored text of a value with only this bit set.
inline std::string OnlyBit(int bit) {
    return std::to_string(static_cast<int>(1u << bit));
}

} // namespace qmtest
