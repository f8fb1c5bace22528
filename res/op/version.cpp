#include "res/op/version.h"

namespace res::op {
namespace {

const VersionString kStrings[] = {
    {"Comments", ""},
    {"CompanyName", ""},
    {"FileDescription", "Quellmark Application"},
    {"FileVersion", "4.00"},
    {"InternalName", "Quellmark"},
    {"LegalCopyright", "Copyright (C) 2026 Quellmark team"},
    {"LegalTrademarks", ""},
    {"OriginalFilename", "QuellmarkOP.EXE"},
    {"PrivateBuild", ""},
    {"ProductName", "Quellmark 4.00 for OP"},
    {"ProductVersion", "2.5.5.2"},
    {"SpecialBuild", ""},
};

} // namespace

const VersionBlock kVersion{
    {4, 0, 0, 0},
    {2, 5, 5, 2},
    0x3F,   // file flags mask
    0,      // file flags
    4,      // 32-bit Windows
    1,      // an application
    0,      // no subtype
    0x0409, // US English
    0x04B0, // Unicode
    kStrings,
};

} // namespace res::op
