/*
 * Goes through a script line by line and decodes the value of each line that sets WINEPREFIX with
 * a small reader of shell words. The reader gives the whole word or refuses it, and a refusal
 * becomes an empty string. A later setting replaces an earlier one, as it would when the script
 * runs.
 */
#include "wine_prefixes/playonlinux_shortcuts.h"

#include <optional>

namespace wine_prefixes {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsControl(char c) {
    // Without the cast, a signed char would make the bytes of UTF-8 letters negative, and they
    // would count as control characters.
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

std::string_view SkipBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

// One shell word at the front of `text`, with its quotes and escapes undone; nullopt when
// the word holds an expansion, a control character or a quote that is not closed.
std::optional<std::string> ShellWord(std::string_view text) {
    std::string word;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // The '\r' has to be caught here, before IsControl refuses it, so that a script with CRLF
        // line ends can still be read.
        if (IsBlank(c) || c == ';' || c == '&' || c == '|' || c == '\r') {
            break;
        }
        if (c == '$' || c == '`' || IsControl(c)) {
            return std::nullopt;
        }
        if (c == '\'') {
            const std::size_t close = text.find('\'', i + 1);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            // Quoted and bare pieces join into one word: a'b c'd gives "ab cd".
            word.append(text.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        if (c == '"') {
            for (++i;; ++i) {
                if (i >= text.size()) {
                    return std::nullopt;
                }
                char q = text[i];
                if (q == '"') {
                    break;
                }
                // Before any other character the backslash itself stays: "a\b" in double quotes
                // keeps all three characters.
                if (q == '\\' && i + 1 < text.size()) {
                    const char next = text[i + 1];
                    if (next == '$' || next == '`' || next == '"' || next == '\\') {
                        q = next;
                        ++i;
                    }
                } else if (q == '$' || q == '`') {
                    return std::nullopt;
                }
                word += q;
            }
            ++i;
            continue;
        }
        // A backslash that ends the text escapes nothing and is taken as itself.
        if (c == '\\' && i + 1 < text.size()) {
            ++i;
        }
        word += text[i];
        ++i;
    }
    // Control characters inside quotes or after a backslash passed the loop above unchecked.
    for (char c : word) {
        if (IsControl(c)) {
            return std::nullopt;
        }
    }
    return word;
}

} // namespace

std::string PlayOnLinuxShortcutPrefix(std::string_view script) {
    constexpr std::string_view kExport = "export";
    constexpr std::string_view kSetting = "WINEPREFIX=";
    std::string prefix;
    std::size_t at = 0;
    while (at < script.size()) {
        const std::size_t end = script.find('\n', at);
        std::string_view line =
            SkipBlanks(script.substr(at, end == std::string_view::npos ? script.npos : end - at));
        at = end == std::string_view::npos ? script.size() : end + 1;
        if (line.starts_with(kExport) && line.size() > kExport.size() &&
            IsBlank(line[kExport.size()])) {
            line = SkipBlanks(line.substr(kExport.size()));
        }
        if (line.starts_with(kSetting)) {
            // A refused word clears what an earlier line gave, so an outdated prefix is not
            // returned.
            prefix = ShellWord(line.substr(kSetting.size())).value_or(std::string());
        }
    }
    return prefix;
}

} // namespace wine_prefixes
