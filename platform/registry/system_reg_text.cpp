/*
 * Builds the text of a system.reg, with the escapes that the reader undoes. RegEscaped and
 * RegQuoted prepare names and strings for the body, which SystemRegText puts after the header as
 * it is given.
 */
#include "platform/registry/system_reg_text.h"

namespace platform {

std::string RegEscaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == '"') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

// Built by appending: GCC 12's release build warns falsely on "literal" + std::string.
std::string RegQuoted(std::string_view text) {
    std::string out = "\"";
    out += RegEscaped(text);
    out += '"';
    return out;
}

std::string Wow64Key(std::string_view key) {
    constexpr std::string_view kSoftware = "Software\\";
    // Case counts here: Software\Game gives Software\Wow6432Node\Game, while software\Game comes
    // back unchanged.
    if (!key.starts_with(kSoftware)) {
        return std::string(key);
    }
    std::string out(kSoftware);
    out += "Wow6432Node\\";
    out += key.substr(kSoftware.size());
    return out;
}

std::string SystemRegText(bool win64, std::string_view body) {
    std::string text = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n";
    text += win64 ? "#arch=win64\n" : "#arch=win32\n";
    text += body;
    return text;
}

} // namespace platform
