#include "app/cli/prefix_list.h"

#include "app/cli/json_text.h"

namespace cli {
namespace {

std::string Column(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

std::string PrefixListText(const std::vector<wine_prefixes::FoundPrefix>& found,
                           const std::string& remembered) {
    std::string text;
    for (const wine_prefixes::FoundPrefix& prefix : found) {
        text += Column(prefix.path) + "\t" + Column(prefix.origin) + "\t" + Column(prefix.title) +
                "\t" + (prefix.path == remembered ? "remembered" : "") + "\n";
    }
    return text;
}

std::string PrefixListJson(const std::vector<wine_prefixes::FoundPrefix>& found,
                           const std::string& remembered) {
    std::string text = "[";
    for (std::size_t i = 0; i < found.size(); ++i) {
        const wine_prefixes::FoundPrefix& prefix = found[i];
        text += std::string(i > 0 ? "," : "") + "\n  {\"path\": " + JsonString(prefix.path) +
                ", \"origin\": " + JsonString(prefix.origin) +
                ", \"title\": " + JsonString(prefix.title) +
                ", \"remembered\": " + (prefix.path == remembered ? "true" : "false") + "}";
    }
    return text + (found.empty() ? "]\n" : "\n]\n");
}

} // namespace cli
