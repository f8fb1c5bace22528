// The facts of the OP edition, for the code that is built into the OP program only (and for
// the files and tools made from them): where the game is registered, the mission script's
// version, the races, the eras.
#pragma once

#include "editions/edition.h"

namespace edition {

// The edition of this program.
const Edition& OpEdition();

} // namespace edition

namespace edition::op {

// Where the game's installer registers it, under HKEY_LOCAL_MACHINE, and the value that
// holds its installation directory.
inline constexpr char kRegistryKey[] = "Software\\Taldren\\Starfleet Command Orion Pirates";
inline constexpr char kRegistryValue[] = "Directory";

// The version of the Vantora mission script the program is made for: the version block's
// product version, and what the game's registry entry says of its installation. The build
// reads it from this line for the AppStream metainfo.
inline constexpr char kScriptVersion[] = "2.5.5.2";

// Bits 0 to 7 the empires, 8 to 15 the Orion cartels, 16 Unaligned Pirates, 17 the monster.
// The defaults choose the eight empires.
inline constexpr RaceBit kRaces[] = {
    {Race::Federation, 0, true},
    {Race::Klingon, 1, true},
    {Race::Romulan, 2, true},
    {Race::Lyran, 3, true},
    {Race::Hydran, 4, true},
    {Race::Gorn, 5, true},
    {Race::Isc, 6, true},
    {Race::Mirak, 7, true},
    {Race::OrionCartel, 8, false},
    {Race::HouseOfKorgath, 9, false},
    {Race::PrimeIndustries, 10, false},
    {Race::TigerHeartCartel, 11, false},
    {Race::BeastRaiders, 12, false},
    {Race::Syndicate, 13, false},
    {Race::WyldeFireCombine, 14, false},
    {Race::Camboro, 15, false},
    {Race::UnalignedPirates, 16, false},
    {Race::Monster, 17, false},
};

// The eras the mission script draws the fleet from: 0 Early, 1 Middle, 2 Late, 3 Advanced,
// and 4 the era the game is set in ("Use Game's"), which a missing key stands for too.
inline constexpr int kEraUseGames = 4;
inline constexpr int kDefaultEra = kEraUseGames;
// The era a stored value is shown as: 0 to 3 as they are, any other "Use Game's".
constexpr int EraOf(int stored) {
    return stored >= 0 && stored <= 3 ? stored : kEraUseGames;
}

// What becomes of the ships of the late years: 0 None, 1 Generate, 2 Late Era, 3 Advanced
// Era. A missing key generates them.
inline constexpr int kLateYearsGenerate = 1;
inline constexpr int kDefaultLateYears = kLateYearsGenerate;
// The late years a stored value is shown as: 0, 2 and 3 as they are, any other Generate.
constexpr int LateYearsOf(int stored) {
    return stored == 0 || stored == 2 || stored == 3 ? stored : kLateYearsGenerate;
}

// The names of the races only this edition has, as its checkboxes give them.
inline constexpr RaceName kOwnRaceNames[] = {
    {Race::OrionCartel, "Orion Cartel"},           {Race::HouseOfKorgath, "House of Korgath"},
    {Race::PrimeIndustries, "Prime Industries"},   {Race::TigerHeartCartel, "Tiger Heart Cartel"},
    {Race::BeastRaiders, "Beast Raiders"},         {Race::Syndicate, "Syndicate"},
    {Race::WyldeFireCombine, "WyldeFire Combine"}, {Race::Camboro, "Camboro"},
};

} // namespace edition::op
