// Reading the games a player added to Steam from Steam's shortcuts.vdf (in
// userdata/<user>/config/), which is in Steam's binary KeyValues form. Pure: bytes in,
// shortcuts out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wine_prefixes {

// A game added to Steam: the id Steam gave it (its Proton prefix is compatdata/<appid>/pfx,
// the id as an unsigned number) and the name the player sees in Steam.
struct SteamShortcut {
    std::uint32_t appid = 0;
    std::string name;
    bool operator==(const SteamShortcut&) const = default;
};

// The shortcuts in `vdf`, in the file's order: each object inside the top object
// "shortcuts" that holds an int32 "appid" and a string "AppName" (names compared without
// regard to case). A name that is empty or holds a control character gives no shortcut.
// The file is a sequence of nodes, each a type byte then a NUL-terminated name: 0x00 an
// object (its nodes follow up to 0x08), 0x01 a NUL-terminated string, 0x02 four bytes of a
// little-endian int32; 0x08 ends the object. The read never goes past the bytes given nor
// deeper than a few objects; at a truncation, an unknown type byte or an object nested too
// deep it ends, with the shortcuts whose object closed before.
std::vector<SteamShortcut> SteamShortcuts(std::string_view vdf);

} // namespace wine_prefixes
