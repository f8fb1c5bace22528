// QuellmarkOP's resource script is written from its own version block and string table.
#include "res/op/string_table.h"
#include "res/op/version.h"
#include "res/rc_tools/edition_texts.h"

namespace rc_tools {

const res::VersionBlock& EditionVersion() {
    return res::op::kVersion;
}

std::string EditionString(int id) {
    return res::op::LoadString(id);
}

} // namespace rc_tools
