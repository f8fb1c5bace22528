// The string table of QuellmarkOP.
#pragma once

#include <string>

namespace res::op {

// The string with this resource id; empty when the table has none.
std::string LoadString(int id);

} // namespace res::op
