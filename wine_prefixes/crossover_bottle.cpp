/*
 * Reads a bottle's description out of its configuration text in one pass, line by line. Section
 * headers switch a flag, and only lines under a Bottle section are split into key and value.
 * TakeField takes what it reads off the front of the line, so each step starts where the last one
 * stopped. Blank lines, comments and lines with other keys are passed over. The first Description
 * entry ends the search, even when its value has an unclosed quote and the result is empty.
 */
#include "wine_prefixes/crossover_bottle.h"

#include "platform/text/ascii_case.h"
#include "wine_prefixes/launcher_files.h"

#include <optional>

namespace wine_prefixes {

using platform::EqualIgnoringCase;

namespace {

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A quoted string at the front of `text`, taken off it; nullopt when its quote is not closed.
std::optional<std::string> TakeQuoted(std::string_view& text) {
    std::string out;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '"') {
            text.remove_prefix(i + 1);
            return out;
        }
        // A backslash escapes only a quote or another backslash; before any other character it is
        // kept, so "C:\dir" stays whole while "a\"b" gives a"b.
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
            ++i;
        }
        out += text[i];
    }
    return std::nullopt;
}

// A key or value: quoted, else bare up to `end` (none: the rest of the line), trimmed.
std::optional<std::string> TakeField(std::string_view& text, char end) {
    text = Trim(text);
    if (text.starts_with('"')) {
        return TakeQuoted(text);
    }
    const std::size_t stop = end == '\0' ? std::string_view::npos : text.find(end);
    std::string field(Trim(text.substr(0, stop)));
    // The separator stays in the text for the caller to check: "Description = x" gives
    // "Description" and leaves "= x".
    text.remove_prefix(stop == std::string_view::npos ? text.size() : stop);
    return field;
}

} // namespace

std::string CrossOverBottleDescription(std::string_view conf) {
    bool inBottle = false;
    std::size_t at = 0;
    while (at < conf.size()) {
        const std::size_t end = conf.find('\n', at);
        std::string_view line =
            Trim(conf.substr(at, end == std::string_view::npos ? conf.npos : end - at));
        at = end == std::string_view::npos ? conf.size() : end + 1;
        if (line.empty() || line.front() == ';' || line.front() == '#') {
            continue;
        }
        if (line.front() == '[') {
            const std::size_t close = line.rfind(']');
            std::string_view name = close == std::string_view::npos || close == 0
                                        ? std::string_view()
                                        : Trim(line.substr(1, close - 1));
            if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
                name = name.substr(1, name.size() - 2);
            }
            inBottle = EqualIgnoringCase(name, "Bottle");
            continue;
        }
        if (!inBottle) {
            continue;
        }
        std::optional<std::string> key = TakeField(line, '=');
        // After a quoted key, spaces may still stand before the equals sign.
        line = Trim(line);
        if (!key || !EqualIgnoringCase(*key, "Description") || !line.starts_with('=')) {
            continue;
        }
        line.remove_prefix(1);
        std::optional<std::string> value = TakeField(line, '\0');
        return value ? TitleAsShown(*value) : std::string();
    }
    return {};
}

} // namespace wine_prefixes
