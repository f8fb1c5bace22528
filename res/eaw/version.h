// The version block of QuellmarkEAW.
#pragma once

#include "res/version_block.h"

namespace res::eaw {

extern const VersionBlock kVersion;

} // namespace res::eaw
