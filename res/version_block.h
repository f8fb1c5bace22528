// The version block of a program (resource 1) as data: its fixed numbers and its one
// string table, the keys in the order they are stored.
#pragma once

#include "res/project_version.h"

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

// The legal notice both programs show, in their version blocks and their about boxes.
inline constexpr char kLegalCopyright[] = "Copyright (C) 2026 Quellmark team";

// The four numbers of a version written "2.5.5.2"; a missing number is 0.
constexpr std::array<unsigned, 4> VersionNumbers(std::string_view text) {
    std::array<unsigned, 4> numbers{};
    std::size_t n = 0;
    for (char c : text) {
        if (c == '.') {
            ++n;
        } else if (n < numbers.size() && c >= '0' && c <= '9') {
            numbers[n] = numbers[n] * 10 + static_cast<unsigned>(c - '0');
        }
    }
    return numbers;
}

// What differs between the programs' version blocks.
struct ProgramVersionTexts {
    const char* fileDescription;
    const char* internalName;
    const char* originalFilename;
    const char* productName;
    const char* productVersion; // the mission script's version, "2.5.5.2"
};

// A program's string table: its own texts, the project's version in its long form and the
// shared notice, the keys in the order they are stored.
constexpr std::array<VersionString, 12> VersionStrings(const ProgramVersionTexts& texts) {
    return {{
        {"Comments", ""},
        {"CompanyName", ""},
        {"FileDescription", texts.fileDescription},
        {"FileVersion", kVersionLong},
        {"InternalName", texts.internalName},
        {"LegalCopyright", kLegalCopyright},
        {"LegalTrademarks", ""},
        {"OriginalFilename", texts.originalFilename},
        {"PrivateBuild", ""},
        {"ProductName", texts.productName},
        {"ProductVersion", texts.productVersion},
        {"SpecialBuild", ""},
    }};
}

// A program's version block: the project's version as the file version, the mission
// script's as the product version, and the fixed fields both programs share.
constexpr VersionBlock ProgramVersionBlock(std::span<const VersionString> strings,
                                           std::string_view productVersion) {
    return {
        kProjectVersion,
        VersionNumbers(productVersion),
        0x3F,   // file flags mask
        0,      // file flags
        4,      // 32-bit Windows
        1,      // an application
        0,      // no subtype
        0x0409, // US English
        0x04B0, // Unicode
        strings,
    };
}

} // namespace res
