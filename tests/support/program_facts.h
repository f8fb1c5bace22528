// What the world outside each program fixes about it, written out as it is: where the game's
// installer registers it, the mission script's version, the texts and numbers of the version
// block, the captions that name the program. The programs keep these facts in their own
// tables; the tests compare against these copies, so that a slip in one of those tables
// fails them. A new project version or mission script version is written here by hand.
#pragma once

#include <array>

namespace qmtest {

struct ProgramFacts {
    const char* registryKey; // under HKEY_LOCAL_MACHINE
    const char* registryValue;
    const char* gameName; // the key's last part, the folder the demo prefix installs it in
    const char* scriptVersion;
    std::array<unsigned, 4> scriptVersionNumbers;
    // The version block.
    std::array<unsigned, 4> fileVersionNumbers;
    const char* fileVersion;
    const char* fileDescription;
    const char* internalName;
    const char* originalFilename;
    const char* productName;
    // The captions that name the program.
    const char* mainTitle;
    const char* aboutTitle;
    const char* aboutLine;
};

inline constexpr ProgramFacts kOpFacts = {
    "Software\\Taldren\\Starfleet Command Orion Pirates",
    "Directory",
    "Starfleet Command Orion Pirates",
    "2.5.5.2",
    {2, 5, 5, 2},
    {4, 0, 0, 0},
    "4.00",
    "Quellmark Application",
    "Quellmark",
    "QuellmarkOP.EXE",
    "Quellmark 4.00 for OP",
    "Quellmark for OP",
    "About Quellmark for OP",
    "Quellmark 4.0 for OP",
};

inline constexpr ProgramFacts kEawFacts = {
    "Software\\Taldren\\Starfleet Command II",
    "Path",
    "Starfleet Command II",
    "2.0.3.6",
    {2, 0, 3, 6},
    {4, 0, 0, 0},
    "4.00",
    "Quellmark Application for EAW",
    "QuellmarkEAW",
    "QuellmarkEAW.EXE",
    "Quellmark 4.0 for EAW",
    "Quellmark 4.0 for SFC-EAW",
    "About Quellmark for EAW",
    "Quellmark 4.0 for EAW",
};

} // namespace qmtest
