/*
 * Turns a list of found Wine prefixes into one string, either tab-separated lines or a JSON array,
 * and returns it for the caller to print. Both forms keep the order of `found` and mark a prefix
 * by comparing its path with `remembered`. Both get the change time through one helper, which is
 * handed the formatter to use: plain local time for the lines, ISO 8601 for the JSON.
 */
#include "cli/prefix_list.h"

#include "cli/json_text.h"
#include "wine_prefixes/scripts_changed.h"

#include <ctime>
#include <optional>

namespace cli {
namespace {

// The backslash is doubled so that a reader can undo the escapes: a real tab becomes \t, while a
// backslash followed by a t becomes \\t.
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

// When the prefix's copy of scripts.ini last changed, written by `text`; empty when that
// cannot be told.
std::string Changed(const wine_prefixes::FoundPrefix& prefix, std::string (*text)(std::time_t)) {
    const std::optional<std::time_t> changed = wine_prefixes::ScriptsIniChanged(prefix);
    return changed ? text(*changed) : std::string();
}

} // namespace

std::string PrefixListText(const std::vector<wine_prefixes::FoundPrefix>& found,
                           const std::string& remembered) {
    std::string text;
    for (const wine_prefixes::FoundPrefix& prefix : found) {
        // The tabs and the line feed are added outside Column, which would otherwise escape the
        // separators too.
        text += Column(prefix.path) + "\t" + Column(prefix.origin) + "\t" + Column(prefix.title) +
                "\t" + (prefix.path == remembered ? "remembered" : "") + "\t" +
                Column(Changed(prefix, wine_prefixes::LocalTimeText)) + "\n";
    }
    return text;
}

std::string PrefixListJson(const std::vector<wine_prefixes::FoundPrefix>& found,
                           const std::string& remembered) {
    std::string text = "[";
    for (std::size_t i = 0; i < found.size(); ++i) {
        const wine_prefixes::FoundPrefix& prefix = found[i];
        const std::string changed = Changed(prefix, wine_prefixes::IsoLocalTimeText);
        // The comma goes before each object but the first, so none trails the last.
        text += std::string(i > 0 ? "," : "") + "\n  {\"path\": " + JsonString(prefix.path) +
                ", \"origin\": " + JsonString(prefix.origin) +
                ", \"title\": " + JsonString(prefix.title) +
                ", \"remembered\": " + (prefix.path == remembered ? "true" : "false") +
                ", \"scriptsChanged\": " + (changed.empty() ? "null" : JsonString(changed)) + "}";
    }
    // An empty list gives "[]" on one line.
    return text + (found.empty() ? "]\n" : "\n]\n");
}

} // namespace cli
