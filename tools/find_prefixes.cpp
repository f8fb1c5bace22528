// find_op_prefixes: lists the Wine prefixes in which QuellmarkOP finds its game, one a line
// (where it was found, the prefix, the game folder, each in double quotes, separated by
// tabs), as the program searches at its start. A tab, line break, quote, backslash or other
// control character in a field is written as a C escape, so that no path can split a line.
// Exits with 1 when there is none. A tool for the run command, not part of the program.
#include "wine_prefixes/process_search.h"
#include "wine_prefixes/settled_prefix.h"

#include QM_EDITION_HEADER

#include <cstdio>
#include <string>
#include <string_view>

namespace {

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (byte < 0x20 || byte == 0x7f) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

} // namespace

int main() {
    const auto found = wine_prefixes::FindGamePrefixes(wine_prefixes::ThisProcessPrefixSearch(
        QM_EDITION().registryKey, QM_EDITION().registryValue));
    for (const wine_prefixes::FoundPrefix& prefix : found) {
        std::printf("%s\t%s\t%s\n", Quoted(prefix.origin).c_str(), Quoted(prefix.path).c_str(),
                    Quoted(prefix.gameFolder).c_str());
    }
    return found.empty() ? 1 : 0;
}
