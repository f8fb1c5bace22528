// A registry value read as the program reads the game's entry: open, read into 256 bytes,
// close.
#pragma once

#include "platform/win32.h"

#include <string>

namespace qmtest {

constexpr const char* kGameKey = "Software\\Taldren\\Starfleet Command Orion Pirates";

struct Query {
    LONG open = -1;
    LONG query = -1;
    DWORD type = 0;
    DWORD size = 0;
    std::string data;
};

Query QueryValue(const char* key, const char* name, DWORD room = 256);

} // namespace qmtest
