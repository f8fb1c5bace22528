/*
 * Copies the text byte by byte between two quotes, escaping as it goes.
 */
#include "cli/json_text.h"

#include <cstdio>

namespace cli {

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and wrongly count as a
        // control character.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace cli
