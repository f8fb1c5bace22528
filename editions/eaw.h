// The facts of the EAW edition, for the code that is built into the EAW program only (and
// for the files and tools made from them): where the game is registered, the mission
// script's version, the races, the eras.
#pragma once

#include "editions/edition.h"

namespace edition {

// The edition of this program.
const Edition& EawEdition();

} // namespace edition

namespace edition::eaw {

// Where the game's installer registers it, under HKEY_LOCAL_MACHINE, and the value that
// holds its installation directory.
inline constexpr char kRegistryKey[] = "Software\\Taldren\\Starfleet Command II";
inline constexpr char kRegistryValue[] = "Path";

// The version of the Vantora mission script the program is made for: the version block's
// product version, and what the game's registry entry says of its installation. The build
// reads it from this line for the AppStream metainfo.
inline constexpr char kScriptVersion[] = "2.0.3.6";

// Bits 0 to 7 the empires, 8 Unaligned Pirates, 9 the monster; the edition knows no race
// above bit 9. The defaults choose the eight empires.
inline constexpr RaceBit kRaces[] = {
    {Race::Federation, 0, true}, {Race::Klingon, 1, true}, {Race::Romulan, 2, true},
    {Race::Lyran, 3, true},      {Race::Hydran, 4, true},  {Race::Gorn, 5, true},
    {Race::Isc, 6, true},        {Race::Mirak, 7, true},   {Race::UnalignedPirates, 8, false},
    {Race::Monster, 9, false},
};

// The eras the mission script draws the fleet from: 0 Early, 1 Middle, 2 Late; a missing key
// stands for Late.
inline constexpr int kEraLate = 2;
inline constexpr int kDefaultEra = kEraLate;
// The era a stored value is shown as: Early and Middle as they are, any other Late.
constexpr int EraOf(int stored) {
    return stored == 0 || stored == 1 ? stored : kEraLate;
}

} // namespace edition::eaw
