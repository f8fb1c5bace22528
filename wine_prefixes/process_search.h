// The prefix search as this process goes by: its home folder and its environment.
#pragma once

#include "wine_prefixes/prefix_discovery.h"

#include <string>

namespace wine_prefixes {

// The search for the game registered under `registryKey` and `registryValue`, from this
// process's home folder and environment.
PrefixSearch ThisProcessPrefixSearch(std::string registryKey, std::string registryValue);

} // namespace wine_prefixes
