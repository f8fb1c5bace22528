// QuellmarkEAW's resource script is written from its own version block and string table.
#include "res/eaw/string_table.h"
#include "res/eaw/version.h"
#include "res/rc_tools/edition_texts.h"

namespace rc_tools {

const res::VersionBlock& EditionVersion() {
    return res::eaw::kVersion;
}

std::string EditionString(int id) {
    return res::eaw::LoadString(id);
}

} // namespace rc_tools
