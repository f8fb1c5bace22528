// The game registered in a Wine prefix of its own (at C:\Games\SFC), with its scripts.ini
// and its sfc.ini, laid out in a temporary folder that goes with the object.
#pragma once

#include "tests/support/wine_prefix.h"

#include <filesystem>
#include <string_view>

namespace qmbench {

struct GamePrefix {
    explicit GamePrefix(std::string_view scriptsIniBytes);

    qmtest::WinePrefix prefix;
    std::filesystem::path scriptsIni;
    std::filesystem::path sfcIni;
};

} // namespace qmbench
