// The EAW main dialog keeps only the rules both main dialogs keep: its hull table is always
// in use, and it has no controls of its own that a rule holds.
#pragma once

#include "editing/control_rules.h"

namespace editing::eaw {

const EditionRules& Rules();

} // namespace editing::eaw
