#include "res/eaw/version.h"

#include "editions/eaw.h"
#include "res/joined_text.h"

namespace res::eaw {
namespace {

constexpr auto kProductName = Joined("Quellmark ", kVersionShort, " for EAW");

constexpr auto kStrings = VersionStrings({
    .fileDescription = "Quellmark Application for EAW",
    .internalName = "QuellmarkEAW",
    .originalFilename = "QuellmarkEAW.EXE",
    .productName = kProductName.data(),
    .productVersion = edition::eaw::kScriptVersion,
});

} // namespace

const VersionBlock kVersion = ProgramVersionBlock(kStrings, edition::eaw::kScriptVersion);

} // namespace res::eaw
