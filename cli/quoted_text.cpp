#include "cli/quoted_text.h"

#include <cstdio>

namespace cli {
namespace {

// Whether a byte continues a UTF-8 character begun before it.
bool ContinuesCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

// The characters of `text` that fit in `length` characters, counting a UTF-8 character as
// one; the cut falls between characters.
std::string_view Head(std::string_view text, std::size_t length, bool& cut) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (ContinuesCharacter(text[at])) {
            continue;
        }
        if (characters == length) {
            cut = true;
            return text.substr(0, at);
        }
        ++characters;
    }
    cut = false;
    return text;
}

} // namespace

std::string Shortened(std::string_view text) {
    constexpr std::string_view kEllipsis = "...";
    bool cut = false;
    Head(text, kQuotedLength, cut);
    const std::string_view shown = cut ? Head(text, kQuotedLength - kEllipsis.size(), cut) : text;
    std::string out;
    for (char c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (byte < 0x20 || byte == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    if (cut) {
        out += kEllipsis;
    }
    return out;
}

std::string Quoted(std::string_view text) {
    return "\"" + Shortened(text) + "\"";
}

} // namespace cli
