#include "res/eaw/version.h"

namespace res::eaw {
namespace {

const VersionString kStrings[] = {
    {"Comments", ""},
    {"CompanyName", ""},
    {"FileDescription", "Quellmark Application for EAW"},
    {"FileVersion", "4.00"},
    {"InternalName", "QuellmarkEAW"},
    {"LegalCopyright", "Copyright (C) 2026 Quellmark team"},
    {"LegalTrademarks", ""},
    {"OriginalFilename", "QuellmarkEAW.EXE"},
    {"PrivateBuild", ""},
    {"ProductName", "Quellmark 4.0 for EAW"},
    {"ProductVersion", "2.0.3.6"},
    {"SpecialBuild", ""},
};

} // namespace

const VersionBlock kVersion{
    {4, 0, 0, 0},
    {2, 0, 3, 6},
    0x3F,   // file flags mask
    0,      // file flags
    4,      // 32-bit Windows
    1,      // an application
    0,      // no subtype
    0x0409, // US English
    0x04B0, // Unicode
    kStrings,
};

} // namespace res::eaw
