/*
 * Turns the text of a registry file into the values of a wanted key. ScanKeys walks the lines
 * once, matches each decoded header against the wanted paths, joins continued lines and hands them
 * to DecodeValueLine, which leaves the right-hand side to DecodeData. FindProgramKey asks
 * MayHoldKey first, a plain byte search, so that a file without the key's last name is spared that
 * scan. Nothing is kept between calls.
 */
#include "platform/registry/system_reg.h"

#include "platform/registry/case_blind_search.h"
#include "platform/text/ascii_case.h"
#include "platform/text/utf8_encode.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>

namespace platform {
namespace {

constexpr std::string_view kMagic = "WINE REGISTRY Version 2";

// Walks the file's lines; a line's text excludes its line break.
class LineWalker {
public:
    explicit LineWalker(std::string_view file) : m_file(file) {}

    bool next(std::string_view& line) {
        if (m_at >= m_file.size()) {
            return false;
        }
        std::string_view rest = m_file.substr(m_at);
        const void* lf = std::memchr(rest.data(), '\n', rest.size());
        std::size_t length =
            lf == nullptr ? rest.size() : static_cast<const char*>(lf) - rest.data();
        line = rest.substr(0, length);
        // Steps over the line break too. After a last line without one this lands one past the
        // end, which the test at the top takes as the end.
        m_at += length + 1;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        return true;
    }

private:
    // A view, not a copy: the file's text has to outlive the walker and the lines it gives out.
    std::string_view m_file;
    std::size_t m_at = 0;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    // Folding first lets one range serve both cases: 'B' becomes 'b', which gives 11.
    c = FoldAscii(c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

char ControlEscape(char c) {
    switch (c) {
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'e':
        return '\x1b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    default:
        // No escape in the list yields 0, so the caller can take it to mean a character without a
        // control meaning.
        return 0;
    }
}

// Decodes Wine's escaped text from `pos` up to the unescaped `close` character, which
// `pos` is left after. False when the line ends first.
bool DecodeEscaped(std::string_view line, std::size_t& pos, char close, std::string& out) {
    Utf8Writer writer(out);
    while (pos < line.size()) {
        char c = line[pos++];
        if (c == close) {
            return true;
        }
        // A backslash that ends the line has nothing to escape and is kept as text; the call still
        // returns false, as no closing character follows.
        if (c != '\\' || pos >= line.size()) {
            writer.byte(c);
            continue;
        }
        c = line[pos++];
        // One to four hex digits make one UTF-16 unit: \x41g gives 0x41 and leaves the g as text.
        // An x without a hex digit after it reaches the last branch and stands for itself.
        if (c == 'x' && pos < line.size() && HexDigit(line[pos]) >= 0) {
            unsigned unit = 0;
            for (int digits = 0; digits < 4 && pos < line.size() && HexDigit(line[pos]) >= 0;
                 ++digits) {
                unit = unit * 16 + static_cast<unsigned>(HexDigit(line[pos++]));
            }
            writer.unit(static_cast<char16_t>(unit));
        } else if (c >= '0' && c <= '7') {
            // Up to three octal digits, the first of them already read: \101 gives 1 * 64 + 0 * 8
            // + 1 = 65, the letter A.
            unsigned unit = static_cast<unsigned>(c - '0');
            for (int digits = 1;
                 digits < 3 && pos < line.size() && line[pos] >= '0' && line[pos] <= '7';
                 ++digits) {
                unit = unit * 8 + static_cast<unsigned>(line[pos++] - '0');
            }
            writer.unit(static_cast<char16_t>(unit));
        } else if (char control = ControlEscape(c); control != 0) {
            writer.byte(control);
        } else {
            writer.byte(c);
        }
    }
    return false;
}

// The next name of a backslash-separated path from `at` on (empty names skipped); false at
// its end.
bool NextName(std::string_view path, std::size_t& at, std::string_view& name) {
    while (at < path.size() && path[at] == '\\') {
        ++at;
    }
    if (at >= path.size()) {
        return false;
    }
    std::size_t end = path.find('\\', at);
    if (end == std::string_view::npos) {
        end = path.size();
    }
    name = path.substr(at, end - at);
    at = end;
    return true;
}

// Empty when the path holds no name, as with an empty path or backslashes alone. The result points
// into `path`.
std::string_view LastName(std::string_view path) {
    std::size_t at = 0;
    std::string_view name;
    std::string_view last;
    while (NextName(path, at, name)) {
        last = name;
    }
    return last;
}

// Key is the wanted path itself, Below a path with more names after it. Both show that the key
// exists, but only the lines under a Key header are its values.
enum class Match { None, Key, Below };

// How the decoded header `path` stands to `wanted`, name by name, without regard to case.
Match MatchPath(std::string_view path, std::string_view wanted) {
    std::size_t at = 0;
    std::size_t wantedAt = 0;
    std::string_view name;
    std::string_view wantedName;
    // For a wanted Software\Game, the header Software\Game\Setup gives Below, while Software gives
    // None because it runs out of names first. An empty `wanted` skips the loop, so any header
    // with a name counts as Below.
    while (NextName(wanted, wantedAt, wantedName)) {
        if (!NextName(path, at, name) || !EqualIgnoringCase(name, wantedName)) {
            return Match::None;
        }
    }
    return NextName(path, at, name) ? Match::Below : Match::Key;
}

// "01,ab,ff" into bytes; false on anything else.
bool DecodeHexBytes(std::string_view text, std::string& bytes) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t comma = text.find(',', at);
        std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        std::string_view piece = text.substr(at, end - at);
        std::size_t first = piece.find_first_not_of(" \t");
        piece = first == std::string_view::npos
                    ? std::string_view{}
                    : piece.substr(first, piece.find_last_not_of(" \t") - first + 1);
        bool last = comma == std::string_view::npos;
        // Only an empty piece at the very end is let through: "01," gives one byte, while "01,,02"
        // fails the size test that follows.
        if (piece.empty() && last) {
            break; // a trailing comma
        }
        if (piece.size() != 2 || HexDigit(piece[0]) < 0 || HexDigit(piece[1]) < 0) {
            return false;
        }
        bytes += static_cast<char>(HexDigit(piece[0]) * 16 + HexDigit(piece[1]));
        at = end + 1;
    }
    return true;
}

bool IsStringType(DWORD type) {
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

// The A functions return string data as 8-bit text; a trailing odd byte is dropped.
std::string Utf16ToUtf8(std::string_view bytes) {
    std::string out;
    Utf8Writer writer(out);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // The lower byte comes first: the bytes 41 00 make the unit 0x0041. The casts to unsigned
        // char keep a byte of 0x80 or more from spreading its sign over the upper half.
        writer.unit(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                          static_cast<unsigned char>(bytes[i + 1]) << 8));
    }
    writer.flush();
    return out;
}

// Both callers allow 8 digits, which just fill a 32-bit DWORD, so the sum cannot overflow. After a
// false return `number` may hold the digits read before the bad one.
bool ParseHexNumber(std::string_view text, std::size_t maxDigits, DWORD& number) {
    if (text.empty() || text.size() > maxDigits) {
        return false;
    }
    number = 0;
    for (char c : text) {
        int digit = HexDigit(c);
        if (digit < 0) {
            return false;
        }
        number = number * 16 + static_cast<DWORD>(digit);
    }
    return true;
}

// The right-hand side of `"name"=...`: a string, str(n):"...", dword:..., hex:... or hex(n):...
bool DecodeData(std::string_view rhs, RegValue& value) {
    if (!rhs.empty() && rhs.front() == '"') {
        std::size_t pos = 1;
        value.type = REG_SZ;
        if (!DecodeEscaped(rhs, pos, '"', value.data)) {
            return false;
        }
        // The quoted text does not spell out the NUL that the data has to count: "ab" becomes 3
        // bytes. Whatever follows the closing quote is ignored.
        value.data += '\0';
        return true;
    }
    if (rhs.substr(0, 6) == "dword:") {
        DWORD number = 0;
        if (!ParseHexNumber(rhs.substr(6), 8, number)) {
            return false;
        }
        value.type = REG_DWORD;
        // Lowest byte first, as Windows keeps a DWORD in memory: dword:00000102 becomes the bytes
        // 02 01 00 00.
        for (int i = 0; i < 4; ++i) {
            value.data += static_cast<char>((number >> (8 * i)) & 0xFF);
        }
        return true;
    }
    bool isString = rhs.substr(0, 4) == "str(";
    bool isHex = rhs.substr(0, 4) == "hex(";
    std::size_t dataAt = 0;
    if (rhs.substr(0, 4) == "hex:") {
        value.type = REG_BINARY;
        dataAt = 4;
        isHex = true;
    } else if (isString || isHex) {
        std::size_t close = rhs.find("):");
        // The number in brackets is the value's type, in hex: str(2): is REG_EXPAND_SZ and hex(7):
        // is REG_MULTI_SZ. The four characters before it hold no closing bracket, so `close` is at
        // least 4 and the subtraction cannot wrap.
        if (close == std::string_view::npos ||
            !ParseHexNumber(rhs.substr(4, close - 4), 8, value.type)) {
            return false;
        }
        dataAt = close + 2;
    } else {
        return false;
    }
    std::string_view data = rhs.substr(dataAt);
    if (isString) {
        std::size_t pos = 1;
        if (data.empty() || data.front() != '"' || !DecodeEscaped(data, pos, '"', value.data)) {
            return false;
        }
        value.data += '\0';
        return true;
    }
    std::string bytes;
    if (!DecodeHexBytes(data, bytes)) {
        return false;
    }
    // Hex data of a string type is UTF-16 and brings its own NUL if it has one; none is added
    // here, unlike for quoted text.
    value.data = IsStringType(value.type) ? Utf16ToUtf8(bytes) : std::move(bytes);
    return true;
}

// `line` must not be empty, as front() is called untested; ScanKeys passes only lines that begin
// with a quote or @. An @ line leaves the name empty, which marks the default value.
bool DecodeValueLine(std::string_view line, RegValue& value) {
    std::size_t pos = 0;
    if (line.front() == '@') {
        pos = 1;
    } else if (line.front() == '"') {
        pos = 1;
        if (!DecodeEscaped(line, pos, '"', value.name)) {
            return false;
        }
    } else {
        return false;
    }
    if (pos >= line.size() || line[pos] != '=') {
        return false;
    }
    return DecodeData(line.substr(pos + 1), value);
}

// A 32-bit program's view of HKLM\Software in a 64-bit prefix: Software\Wow6432Node. Empty
// for a path outside Software or already inside Wow6432Node.
std::string Wow64Path(std::string_view path) {
    constexpr std::string_view kSoftware = "software";
    constexpr std::string_view kWow = "wow6432node";
    std::string_view text(path);
    while (!text.empty() && text.front() == '\\') {
        text.remove_prefix(1);
    }
    std::string_view first = text.substr(0, text.find('\\'));
    if (!EqualIgnoringCase(first, kSoftware)) {
        return {};
    }
    std::string_view rest = text.substr(first.size());
    while (!rest.empty() && rest.front() == '\\') {
        rest.remove_prefix(1);
    }
    if (EqualIgnoringCase(rest.substr(0, rest.find('\\')), kWow)) {
        return {};
    }
    // Software\Game becomes Software\Wow6432Node\Game, and Software alone becomes
    // Software\Wow6432Node. The first name keeps the caller's spelling, and leading backslashes
    // are gone.
    return std::string(first) + "\\Wow6432Node" + (rest.empty() ? "" : "\\") + std::string(rest);
}

// One wanted key and what the pass found for it. `path` is a view and `values` belongs to the
// caller, so both have to outlive the scan.
struct KeyScan {
    std::string_view path;
    bool found = false; // the file holds the key or a key below it
    std::vector<RegValue>* values;
};

// One pass over the file for each of `keys`: whether the file holds it and the values of
// its lines. A header is decoded into one buffer that every header reuses.
void ScanKeys(std::string_view file, std::span<KeyScan> keys) {
    if (file.substr(0, kMagic.size()) != kMagic) {
        return;
    }
    LineWalker lines(file);
    std::string_view line;
    KeyScan* inKey = nullptr;
    std::string decoded;
    std::string joined;
    while (lines.next(line)) {
        if (!line.empty() && line.front() == '[') {
            // Done before the header is decoded, so that the lines under an unreadable header are
            // not credited to the key before it.
            inKey = nullptr;
            std::size_t pos = 1;
            decoded.clear();
            if (!DecodeEscaped(line, pos, ']', decoded)) {
                continue;
            }
            for (KeyScan& key : keys) {
                // Each wanted path is tested against the header, since one header can bear on
                // several of them. Were two paths equal, both would be found but the later one
                // would get the values.
                Match match = MatchPath(decoded, key.path);
                key.found = key.found || match != Match::None;
                if (match == Match::Key) {
                    inKey = &key;
                }
            }
            continue;
        }
        if (inKey == nullptr || line.empty() || (line.front() != '"' && line.front() != '@')) {
            continue;
        }
        // Long hex data goes on over lines that end in a backslash.
        joined.assign(line);
        // The backslash is dropped and the next line added without its indent: "hex:01,\" and "
        // 02" become "hex:01,02". The backslash test has to come before lines.next, which would
        // otherwise swallow the line after a complete value.
        while (!joined.empty() && joined.back() == '\\' && lines.next(line)) {
            joined.pop_back();
            std::size_t text = line.find_first_not_of(" \t");
            joined.append(text == std::string_view::npos ? std::string_view{} : line.substr(text));
        }
        // A fresh value for each line, because a failed decode can leave a name or part of the
        // data behind.
        RegValue value;
        if (DecodeValueLine(joined, value)) {
            inKey->values->push_back(std::move(value));
        }
    }
}

} // namespace

bool IsWin64Registry(std::string_view file) {
    if (file.substr(0, kMagic.size()) != kMagic) {
        return false;
    }
    LineWalker lines(file);
    std::string_view line;
    while (lines.next(line)) {
        // Stopping at the first key spares a walk over the whole file when the line is not there.
        if (!line.empty() && line.front() == '[') {
            break;
        }
        if (line == "#arch=win64") {
            return true;
        }
    }
    return false;
}

bool FindRegistryKey(std::string_view file, std::string_view path, std::vector<RegValue>& values) {
    // The result can be true with nothing added to `values`: the file may hold only keys below the
    // path, or no line of the key that can be read. New values go after those the vector already
    // has.
    KeyScan scan{path, false, &values};
    ScanKeys(file, std::span<KeyScan>(&scan, 1));
    return scan.found;
}

bool MayHoldKey(std::string_view file, std::string_view path) {
    // The key's own header and those of keys below it both contain this name, so for Software\Game
    // a file without "game" holds neither.
    std::string_view last = LastName(path);
    // A name Wine would write with escapes is not looked for: the full reading decides.
    bool plain = !last.empty() && std::all_of(last.begin(), last.end(), [](char c) {
        return c >= ' ' && c < 0x7f && c != '\\' && c != '"' && c != '[' && c != ']';
    });
    if (!plain) {
        return true;
    }
    return ContainsIgnoringCase(file, last);
}

bool FindProgramKey(std::string_view file, std::string_view path, std::vector<RegValue>& values,
                    std::string& foundPath) {
    std::string redirected = IsWin64Registry(file) ? Wow64Path(path) : std::string();
    // Wow64Path changes the last name only for Software alone, which turns into Wow6432Node. In
    // the other cases a second search of the file would look for the same name and is skipped.
    bool sameName = redirected.empty() || LastName(redirected) == LastName(path);
    if (!MayHoldKey(file, path) && (sameName || !MayHoldKey(file, redirected))) {
        return false;
    }
    // Both views in one pass: the 32-bit view wins when the file holds it.
    std::vector<RegValue> redirectedValues;
    std::vector<RegValue> plainValues;
    KeyScan scans[] = {{path, false, &plainValues}, {redirected, false, &redirectedValues}};
    // An empty `redirected` is left out of the pass, as an empty path would count every named
    // header as below it.
    ScanKeys(file, std::span<KeyScan>(scans, redirected.empty() ? 1 : 2));
    if (scans[1].found && !redirected.empty()) {
        // scans[1].path points into this string, so it is moved from only after the scan has
        // ended.
        foundPath = std::move(redirected);
        // The two views are not merged: a value that stands only under the plain path is not
        // reported when the file holds the Wow6432Node key.
        values.insert(values.end(), std::make_move_iterator(redirectedValues.begin()),
                      std::make_move_iterator(redirectedValues.end()));
        return true;
    }
    if (!scans[0].found) {
        return false;
    }
    // The path as the caller spelt it, which may differ in case from the file's header.
    foundPath = std::string(path);
    values.insert(values.end(), std::make_move_iterator(plainValues.begin()),
                  std::make_move_iterator(plainValues.end()));
    return true;
}

} // namespace platform
