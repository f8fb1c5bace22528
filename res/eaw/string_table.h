// The string table of QuellmarkEAW.
#pragma once

#include <string>

namespace res::eaw {

// The string with this resource id; empty when the table has none.
std::string LoadString(int id);

} // namespace res::eaw
