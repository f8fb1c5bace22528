// A made-up home whose Steam has N Proton prefixes, each with a system.reg the size of the
// one wineboot makes (thousands of keys, ~1.7 MB); one of them, not the first the search
// reaches, holds the game with its settings files on drive C:. Laid out once per process.
#pragma once

#include "tests/support/temp_dir.h"
#include "wine_prefixes/prefix_discovery.h"

#include <string>
#include <vector>

namespace qmbench {

inline constexpr const char* kGameKey = "Software\\Taldren\\Starfleet Command Orion Pirates";
inline constexpr const char* kGameValue = "Directory";

struct PrefixHome {
    explicit PrefixHome(int count);

    // The search of a start in this home; with `winePrefix`, WINEPREFIX names the game's.
    wine_prefixes::PrefixSearch search(bool winePrefix) const;
    std::string cacheFile() const;

    qmtest::TempDir dir;
    std::string home;
    std::string cacheHome;
    std::string gamePrefix;
    std::vector<std::string> registryFiles; // every prefix's system.reg
};

// The home with `count` prefixes, made on first use.
const PrefixHome& HomeWith(int count);

} // namespace qmbench
