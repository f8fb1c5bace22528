#include "wine_prefixes/steam_shortcuts.h"

#include "platform/text/ascii_case.h"

#include <cstddef>

namespace wine_prefixes {

using platform::EqualIgnoringCase;

namespace {

// The file, its shortcuts and their tags: three levels. Anything deeper is no file of Steam's.
constexpr std::size_t kMaxShortcutDepth = 8;

enum : unsigned char {
    kObject = 0x00,
    kString = 0x01,
    kInt32 = 0x02,
    kEnd = 0x08,
};

bool HasControl(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return true;
        }
    }
    return false;
}

// The bytes read front to back; every take fails rather than go past the end.
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : m_bytes(bytes) {}

    bool byte(unsigned char& out) {
        if (m_at >= m_bytes.size()) {
            return false;
        }
        out = static_cast<unsigned char>(m_bytes[m_at++]);
        return true;
    }

    // A NUL-terminated string, without its NUL.
    bool text(std::string_view& out) {
        std::size_t nul = m_bytes.find('\0', m_at);
        if (nul == std::string_view::npos) {
            return false;
        }
        out = m_bytes.substr(m_at, nul - m_at);
        m_at = nul + 1;
        return true;
    }

    bool int32(std::uint32_t& out) {
        if (m_bytes.size() - m_at < 4) {
            return false;
        }
        out = 0;
        for (int i = 3; i >= 0; --i) {
            out = out << 8 | static_cast<unsigned char>(m_bytes[m_at + i]);
        }
        m_at += 4;
        return true;
    }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

} // namespace

std::vector<SteamShortcut> SteamShortcuts(std::string_view vdf) {
    std::vector<SteamShortcut> shortcuts;
    Bytes bytes(vdf);
    // Depth 1 is the top object, depth 2 a shortcut in it; deeper objects (its "tags") are
    // passed over. The read is a loop, not a recursion, so the depth is only a count.
    std::size_t depth = 0;
    bool inShortcuts = false;
    // The entry's id and name as far as read (GCC 12's optimiser takes optionals here for
    // uninitialised, so each is a value and a flag).
    std::uint32_t appid = 0;
    bool haveAppid = false;
    std::string_view name;
    bool haveName = false;
    unsigned char type = 0;
    std::string_view key;
    while (bytes.byte(type)) {
        if (type == kEnd) {
            if (depth == 2 && inShortcuts && haveAppid && haveName && !name.empty() &&
                !HasControl(name)) {
                shortcuts.push_back({appid, std::string(name)});
            }
            if (depth <= 1) {
                break; // the top object ends, and with it the file
            }
            --depth;
            continue;
        }
        if (!bytes.text(key)) {
            break;
        }
        const bool inEntry = depth == 2 && inShortcuts;
        if (type == kObject) {
            if (depth >= kMaxShortcutDepth) {
                break;
            }
            ++depth;
            if (depth == 1) {
                inShortcuts = EqualIgnoringCase(key, "shortcuts");
            } else if (depth == 2) {
                haveAppid = false;
                haveName = false;
            }
        } else if (type == kString) {
            std::string_view value;
            if (!bytes.text(value)) {
                break;
            }
            if (inEntry && EqualIgnoringCase(key, "appname")) {
                name = value;
                haveName = true;
            }
        } else if (type == kInt32) {
            std::uint32_t value = 0;
            if (!bytes.int32(value)) {
                break;
            }
            if (inEntry && EqualIgnoringCase(key, "appid")) {
                appid = value;
                haveAppid = true;
            }
        } else {
            break; // a type Steam does not write here: its length is unknown
        }
    }
    return shortcuts;
}

} // namespace wine_prefixes
