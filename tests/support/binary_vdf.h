// Steam's binary KeyValues (shortcuts.vdf) spelled out byte by byte, for tests that lay out
// the files Steam writes: each node is its type byte (0x00 object, 0x01 string, 0x02 int32,
// 0x08 end of the object) and its NUL-terminated name, then its value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qmtest::vdf {

inline std::string Object(std::string_view name) {
    std::string bytes(1, '\x00');
    bytes.append(name).push_back('\0');
    return bytes;
}

inline std::string String(std::string_view name, std::string_view value) {
    std::string bytes(1, '\x01');
    bytes.append(name).push_back('\0');
    bytes.append(value).push_back('\0');
    return bytes;
}

// The int32 as it lies in the file: `raw`, four bytes, least significant first.
inline std::string Int32Bytes(std::string_view name, std::string_view raw) {
    std::string bytes(1, '\x02');
    bytes.append(name).push_back('\0');
    return bytes.append(raw);
}

inline std::string Int32(std::string_view name, std::uint32_t value) {
    const char raw[4] = {static_cast<char>(value & 0xff), static_cast<char>(value >> 8 & 0xff),
                         static_cast<char>(value >> 16 & 0xff),
                         static_cast<char>(value >> 24 & 0xff)};
    return Int32Bytes(name, std::string_view(raw, 4));
}

inline std::string End() {
    return std::string(1, '\x08');
}

// One shortcut as current Steam versions write it, its tags included; `rawAppid` the appid's
// four bytes.
inline std::string Shortcut(std::string_view index, std::string_view rawAppid,
                            std::string_view name, std::string_view nameKey = "AppName") {
    return Object(index) + Int32Bytes("appid", rawAppid) + String(nameKey, name) +
           String("Exe", "\"/home/ann/Games/op/OP.exe\"") +
           String("StartDir", "\"/home/ann/Games/op/\"") + String("icon", "") +
           String("LaunchOptions", "") + Int32("IsHidden", 0) + Int32("AllowOverlay", 1) +
           Int32("LastPlayTime", 1700000000) + Object("tags") + String("0", "favorite") + End() +
           End();
}

// A whole file: the top object "shortcuts" around the entries, and the end Steam writes after.
inline std::string Shortcuts(std::string_view entries) {
    return Object("shortcuts") + std::string(entries) + End() + End();
}

} // namespace qmtest::vdf
