#include "res/op/version.h"

#include "editions/op.h"
#include "res/joined_text.h"

namespace res::op {
namespace {

constexpr auto kProductName = Joined("Quellmark ", kVersionLong, " for OP");

constexpr auto kStrings = VersionStrings({
    .fileDescription = "Quellmark Application",
    .internalName = "Quellmark",
    .originalFilename = "QuellmarkOP.EXE",
    .productName = kProductName.data(),
    .productVersion = edition::op::kScriptVersion,
});

} // namespace

const VersionBlock kVersion = ProgramVersionBlock(kStrings, edition::op::kScriptVersion);

} // namespace res::op
