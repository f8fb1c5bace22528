// The races of the EAW edition, for the code that is built into the EAW program only.
#pragma once

#include "editions/edition.h"

namespace edition::eaw {

// Bits 0 to 7 the empires, 8 Unaligned Pirates, 9 the monster; the edition knows no race
// above bit 9. The defaults choose the eight empires.
inline constexpr RaceBit kRaces[] = {
    {Race::Federation, 0, true}, {Race::Klingon, 1, true}, {Race::Romulan, 2, true},
    {Race::Lyran, 3, true},      {Race::Hydran, 4, true},  {Race::Gorn, 5, true},
    {Race::Isc, 6, true},        {Race::Mirak, 7, true},   {Race::UnalignedPirates, 8, false},
    {Race::Monster, 9, false},
};

} // namespace edition::eaw
