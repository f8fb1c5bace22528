#include "res/rc_tools/rc_file.h"

#include <array>
#include <cstdio>
#include <string>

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
        text += (text.empty() ? "" : ",") + std::to_string(n);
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

bool RcQuoted(std::string_view text, std::string& out) {
    std::string quoted("\"");
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F) {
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
    const auto quoted = [&ok](std::string_view text) {
        std::string q;
        ok = RcQuoted(text, q) && ok;
        return q;
    };

    std::string rc("// Made by the build from the program's resource data; not to be edited.\n");
    // A language id is 10 bits of primary language and 6 of sublanguage.
    rc += "LANGUAGE " + Hex(v.language & 0x3FFu, 2) + ", " + Hex((v.language >> 10) & 0x3Fu, 2) +
          "\n\n";
    rc += std::to_string(contents.iconId) + " ICON " + quoted(contents.iconFile) + "\n\n";

    rc += "STRINGTABLE\nBEGIN\n";
    for (const RcString& entry : contents.strings) {
        rc += "    " + std::to_string(entry.id) + ", " + quoted(entry.text) + "\n";
    }
    rc += "END\n\n";

    rc += std::to_string(kVersionInfoId) + " VERSIONINFO\n";
    rc += "FILEVERSION " + Numbers(v.fileVersion) + "\n";
    rc += "PRODUCTVERSION " + Numbers(v.productVersion) + "\n";
    rc += "FILEFLAGSMASK " + Hex(v.fileFlagsMask, 2) + "\n";
    rc += "FILEFLAGS " + Hex(v.fileFlags, 2) + "\n";
    rc += "FILEOS " + Hex(v.fileOS, 8) + "\n";
    rc += "FILETYPE " + Hex(v.fileType, 2) + "\n";
    rc += "FILESUBTYPE " + Hex(v.fileSubtype, 2) + "\n";
    rc += "BEGIN\n";
    rc += "    BLOCK \"StringFileInfo\"\n    BEGIN\n";
    rc += "        BLOCK \"" + BlockName(v) + "\"\n        BEGIN\n";
    for (const res::VersionString& entry : v.strings) {
        rc += "            VALUE " + quoted(entry.key) + ", " + quoted(entry.value) + "\n";
    }
    rc += "        END\n    END\n";
    rc += "    BLOCK \"VarFileInfo\"\n    BEGIN\n";
    rc += "        VALUE \"Translation\", " + Hex(v.language, 4) + ", " + Hex(v.codePage, 4) + "\n";
    rc += "    END\nEND\n\n";

    rc += std::to_string(kProgramManifestId) + " " + std::to_string(kManifestType) + " " +
          quoted(contents.manifestFile) + "\n";
    if (!ok) {
        return false;
    }
    out = std::move(rc);
    return true;
}

} // namespace rc_tools
