#include "wine_prefixes/launcher_files.h"

#include "platform/text/ascii_case.h"
#include "wine_prefixes/yaml_scalar.h"

#include <cstddef>
#include <utility>

namespace wine_prefixes {

using platform::EqualIgnoringCase;

namespace {

// Steam's files nest a few levels deep; anything deeper is no file of Steam's.
constexpr std::size_t kMaxVdfDepth = 32;

struct VdfToken {
    enum class Kind { Text, Open, Close } kind = Kind::Text;
    std::string text;
    bool clean = true; // false when the string holds a control character as it is
};

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool IsControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

// The tokens of Steam's text format: quoted or bare strings, braces, and "//" comments.
// Conditions in square brackets ("[$WIN32]") are skipped.
class VdfTokens {
public:
    explicit VdfTokens(std::string_view text) : m_text(text) {}

    // False at the end of the text or at text that is no token.
    bool next(VdfToken& token) {
        for (;;) {
            while (m_at < m_text.size() && IsSpace(m_text[m_at])) {
                ++m_at;
            }
            if (m_text.substr(m_at, 2) == "//") {
                std::size_t end = m_text.find('\n', m_at);
                m_at = end == std::string_view::npos ? m_text.size() : end + 1;
                continue;
            }
            if (m_at < m_text.size() && m_text[m_at] == '[') {
                std::size_t end = m_text.find(']', m_at);
                if (end == std::string_view::npos) {
                    return false;
                }
                m_at = end + 1;
                continue;
            }
            break;
        }
        if (m_at >= m_text.size()) {
            return false;
        }
        token.text.clear();
        token.clean = true;
        char c = m_text[m_at];
        if (c == '{' || c == '}') {
            token.kind = c == '{' ? VdfToken::Kind::Open : VdfToken::Kind::Close;
            ++m_at;
            return true;
        }
        token.kind = VdfToken::Kind::Text;
        return c == '"' ? quoted(token) : bare(token);
    }

private:
    bool quoted(VdfToken& token) {
        std::string& out = token.text;
        ++m_at;
        while (m_at < m_text.size()) {
            char c = m_text[m_at++];
            if (c == '"') {
                return true;
            }
            // Steam writes them escaped; a NUL would cut the path short where it is used.
            token.clean = token.clean && !IsControl(c);
            if (c == '\\' && m_at < m_text.size()) {
                char escaped = m_text[m_at++];
                switch (escaped) {
                case 'n':
                    out += '\n';
                    break;
                case 't':
                    out += '\t';
                    break;
                case '\\':
                case '"':
                    out += escaped;
                    break;
                default:
                    // Kept as it stands, so held to the same rule as any other byte.
                    token.clean = token.clean && !IsControl(escaped);
                    out += '\\';
                    out += escaped;
                    break;
                }
                continue;
            }
            out += c;
        }
        return false; // the text ends inside the string
    }

    bool bare(VdfToken& token) {
        while (m_at < m_text.size()) {
            char c = m_text[m_at];
            if (IsSpace(c) || c == '{' || c == '}' || c == '"') {
                break;
            }
            token.clean = token.clean && !IsControl(c);
            token.text += c;
            ++m_at;
        }
        return true;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

bool AllDigits(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// Calls `take` with the keys of the objects around each key, the key and its text, in the
// file's order, up to the end of the text or its first fault; `take` returns false to stop.
template <class Take> void VdfPairs(std::string_view vdf, Take take) {
    std::vector<std::string> open; // the keys of the objects the reader is inside
    std::string key;
    bool haveKey = false;
    VdfTokens tokens(vdf);
    VdfToken token;
    while (tokens.next(token)) {
        if (token.kind == VdfToken::Kind::Open) {
            if (!haveKey || open.size() >= kMaxVdfDepth) {
                return;
            }
            open.push_back(std::move(key));
            haveKey = false;
        } else if (token.kind == VdfToken::Kind::Close) {
            if (haveKey || open.empty()) {
                return;
            }
            open.pop_back();
        } else if (!haveKey) {
            key = std::move(token.text);
            haveKey = true;
        } else {
            if (!take(std::as_const(open), std::as_const(key), token)) {
                return;
            }
            haveKey = false;
        }
    }
}

} // namespace

std::vector<std::string> SteamLibraryFolders(std::string_view vdf) {
    std::vector<std::string> folders;
    VdfPairs(
        vdf, [&](const std::vector<std::string>& open, const std::string& key, VdfToken& value) {
            // "N" "folder" at the top, or "path" "folder" in entry N.
            bool older = open.size() == 1 && AllDigits(key);
            bool newer = open.size() == 2 && AllDigits(open[1]) && EqualIgnoringCase(key, "path");
            if ((older || newer) && !value.text.empty() && value.clean) {
                folders.push_back(std::move(value.text));
            }
            return true;
        });
    return folders;
}

std::string SteamAppName(std::string_view acf) {
    std::string name;
    VdfPairs(acf,
             [&](const std::vector<std::string>& open, const std::string& key, VdfToken& value) {
                 if (open.size() != 1 || !EqualIgnoringCase(open[0], "AppState") ||
                     !EqualIgnoringCase(key, "name")) {
                     return true;
                 }
                 // Escapes can make a newline or a tab of the text, which no one-line
                 // title holds.
                 if (value.clean) {
                     name = TitleAsShown(value.text);
                 }
                 return false;
             });
    return name;
}

std::string LutrisGamePrefix(std::string_view yml) {
    return YamlScalarAt(yml, {"game", "prefix"});
}

bool HoldsControlCharacter(std::string_view text) {
    for (char c : text) {
        if (IsControl(c)) {
            return true;
        }
    }
    return false;
}

bool ShownAsTitle(std::string_view name) {
    return !name.empty() && name.size() <= kMaxTitleBytes && !HoldsControlCharacter(name);
}

std::string TitleAsShown(std::string_view name) {
    const std::size_t first = name.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    name = name.substr(first, name.find_last_not_of(" \t") - first + 1);
    return ShownAsTitle(name) ? std::string(name) : std::string();
}

} // namespace wine_prefixes
