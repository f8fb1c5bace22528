// The OP main dialog's own rules beside those both main dialogs keep: its hull table is out of
// use while the Enhanced Shiplist option is on, and the enhanced shiplist dialog, which opens
// only with that option on, takes an odds value while its class is ticked.
#pragma once

#include "editing/control_rules.h"

namespace editing::op {

const EditionRules& Rules();

} // namespace editing::op
