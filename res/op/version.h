// The version block of QuellmarkOP.
#pragma once

#include "res/version_block.h"

namespace res::op {

extern const VersionBlock kVersion;

} // namespace res::op
