// The version block of a program (resource 1) as data: its fixed numbers and its one
// string table, the keys in the order they are stored.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace res {

struct VersionString {
    const char* key;
    const char* value;
};

struct VersionBlock {
    std::array<unsigned, 4> fileVersion;
    std::array<unsigned, 4> productVersion;
    unsigned fileFlagsMask;
    unsigned fileFlags;
    unsigned fileOS;
    unsigned fileType;
    unsigned fileSubtype;
    unsigned language; // of the string table and the translation entry
    unsigned codePage;
    std::span<const VersionString> strings;

    // The value stored under this key; empty when there is none.
    std::string_view Value(std::string_view key) const {
        for (const VersionString& entry : strings) {
            if (key == entry.key) {
                return entry.value;
            }
        }
        return {};
    }
};

} // namespace res
