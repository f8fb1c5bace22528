#include "tests/support/reg_text.h"

namespace qmtest {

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

std::string RegQuoted(std::string_view text) {
    std::string out = "\"";
    out += RegEscaped(text);
    out += '"';
    return out;
}

std::string Wow64Key(std::string_view key) {
    if (!key.starts_with("Software\\")) {
        return std::string(key);
    }
    std::string out = "Software\\Wow6432Node\\";
    out += key.substr(9);
    return out;
}

std::string SystemReg(bool win64, std::string_view body) {
    std::string text = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n";
    text += win64 ? "#arch=win64\n" : "#arch=win32\n";
    return text + std::string(body);
}

} // namespace qmtest
