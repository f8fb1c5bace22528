// What a program's resource script is written from, as each edition's resources hold it:
// the version block and the string table. Each edition's rc_texts.cpp defines these, and its
// script writer is linked with its own.
#pragma once

#include "res/version_block.h"

#include <string>

namespace rc_tools {

const res::VersionBlock& EditionVersion();

// The string with this resource id; empty when the edition's table has none.
std::string EditionString(int id);

} // namespace rc_tools
