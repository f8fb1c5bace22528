// The string table of both programs: they hold the same strings under the same ids.
#pragma once

// On Windows the system's headers make LoadString a name for LoadStringA: every file that
// declares, defines or calls it sees them, so that all mean the same function.
#include "ui/win_types.h"

#include <string>

namespace res {

// The string with this resource id; empty when the table has none.
std::string LoadString(int id);

} // namespace res
