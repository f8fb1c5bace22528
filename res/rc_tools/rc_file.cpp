#include "res/rc_tools/rc_file.h"

#include <array>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace rc_tools {
namespace {

// The system's numbers for the version resource and the manifest of a program.
constexpr int kVersionInfoId = 1;
constexpr int kManifestType = 24; // RT_MANIFEST
constexpr int kProgramManifestId = 1;

std::string Hex(unsigned value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*x", digits, value);
    return text;
}

std::string Numbers(const std::array<unsigned, 4>& numbers) {
    std::string text;
    for (unsigned n : numbers) {
        if (!text.empty()) {
            text += ',';
        }
        text += std::to_string(n);
    }
    return text;
}

// The name of the string table block: language and code page in eight hex digits.
std::string BlockName(const res::VersionBlock& v) {
    char text[16];
    std::snprintf(text, sizeof text, "%04x%04x", v.language & 0xFFFFu, v.codePage & 0xFFFFu);
    return text;
}

} // namespace

bool RcQuoted(std::string_view text, std::string& out, RcQuote kind) {
    std::string quoted("\"");
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || (byte > 0x7F && kind == RcQuote::Text)) {
            return false;
        }
        if (c == '"' || c == '\\') {
            quoted += c;
        }
        quoted += c;
    }
    quoted += '"';
    out = std::move(quoted);
    return true;
}

bool RcFile(const RcContents& contents, std::string& out) {
    const res::VersionBlock& v = *contents.version;
    bool ok = true;
    const auto quoted = [&ok](std::string_view text, RcQuote kind = RcQuote::Text) {
        std::string q;
        ok = RcQuoted(text, q, kind) && ok;
        return q;
    };
    std::string rc;
    // Appends the parts as one line.
    const auto line = [&rc](std::initializer_list<std::string_view> parts) {
        for (std::string_view part : parts) {
            rc.append(part);
        }
        rc += '\n';
    };

    line({"// Made by the build from the program's resource data; not to be edited."});
    // A language id is 10 bits of primary language and 6 of sublanguage.
    line({"LANGUAGE ", Hex(v.language & 0x3FFu, 2), ", ", Hex((v.language >> 10) & 0x3Fu, 2)});
    line({});
    line({std::to_string(contents.iconId), " ICON ", quoted(contents.iconFile, RcQuote::FileName)});
    line({});

    line({"STRINGTABLE"});
    line({"BEGIN"});
    for (const RcString& entry : contents.strings) {
        line({"    ", std::to_string(entry.id), ", ", quoted(entry.text)});
    }
    line({"END"});
    line({});

    line({std::to_string(kVersionInfoId), " VERSIONINFO"});
    line({"FILEVERSION ", Numbers(v.fileVersion)});
    line({"PRODUCTVERSION ", Numbers(v.productVersion)});
    line({"FILEFLAGSMASK ", Hex(v.fileFlagsMask, 2)});
    line({"FILEFLAGS ", Hex(v.fileFlags, 2)});
    line({"FILEOS ", Hex(v.fileOS, 8)});
    line({"FILETYPE ", Hex(v.fileType, 2)});
    line({"FILESUBTYPE ", Hex(v.fileSubtype, 2)});
    line({"BEGIN"});
    line({"    BLOCK \"StringFileInfo\""});
    line({"    BEGIN"});
    line({"        BLOCK \"", BlockName(v), "\""});
    line({"        BEGIN"});
    for (const res::VersionString& entry : v.strings) {
        line({"            VALUE ", quoted(entry.key), ", ", quoted(entry.value)});
    }
    line({"        END"});
    line({"    END"});
    line({"    BLOCK \"VarFileInfo\""});
    line({"    BEGIN"});
    line({"        VALUE \"Translation\", ", Hex(v.language, 4), ", ", Hex(v.codePage, 4)});
    line({"    END"});
    line({"END"});
    line({});

    line({std::to_string(kProgramManifestId), " ", std::to_string(kManifestType), " ",
          quoted(contents.manifestFile, RcQuote::FileName)});
    if (!ok) {
        return false;
    }
    out = std::move(rc);
    return true;
}

} // namespace rc_tools
