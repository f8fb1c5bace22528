// Input: the bytes of a Steam shortcuts.vdf, in Steam's binary form. What is read from a
// file is read the same from a file written anew from it, and a file cut short gives the
// shortcuts of the whole file up to the cut.
#include "fuzz_input.h"
#include "wine_prefixes/steam_shortcuts.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using wine_prefixes::SteamShortcut;

// The shortcuts as Steam writes them: the object "shortcuts", in it "0", "1", ... with an
// int32 "appid" and a string "AppName" each.
std::string Written(const std::vector<SteamShortcut>& shortcuts) {
    std::string bytes("\x00shortcuts\x00", 11);
    for (std::size_t i = 0; i < shortcuts.size(); ++i) {
        bytes.push_back('\x00');
        bytes.append(std::to_string(i)).push_back('\0');
        bytes
            .append("\x02"
                    "appid",
                    6)
            .push_back('\0');
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<char>(shortcuts[i].appid >> shift & 0xff));
        }
        bytes
            .append("\x01"
                    "AppName",
                    8)
            .push_back('\0');
        bytes.append(shortcuts[i].name).push_back('\0');
        bytes.push_back('\x08');
    }
    return bytes.append("\x08\x08");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input = qmfuzz::AsText(data, size);
    const std::vector<SteamShortcut> shortcuts = wine_prefixes::SteamShortcuts(input);
    for (const SteamShortcut& shortcut : shortcuts) {
        // A name is a string of the file's own bytes, never empty, with no control character.
        if (shortcut.name.empty() || shortcut.name.size() > input.size() ||
            std::any_of(shortcut.name.begin(), shortcut.name.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; })) {
            std::abort();
        }
    }
    if (wine_prefixes::SteamShortcuts(Written(shortcuts)) != shortcuts) {
        std::abort();
    }
    // Cut where the input's last byte says: what is read is where the whole file's starts.
    const std::size_t cut = size == 0 ? 0 : size * data[size - 1] / 256;
    const std::vector<SteamShortcut> before = wine_prefixes::SteamShortcuts(input.substr(0, cut));
    if (before.size() > shortcuts.size() ||
        !std::equal(before.begin(), before.end(), shortcuts.begin())) {
        std::abort();
    }
    return 0;
}
