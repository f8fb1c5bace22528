#include "platform/profile/profile_lines.h"

#include "platform/text/ascii_case.h"

#include <cstring>

namespace platform {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The start of the next line at or after `from` whose first non-blank character is "[":
// the only lines that can be section headers. Looking for the brackets alone keeps the
// search through the sections before the wanted one close to one pass over the bytes.
std::size_t NextBracketLine(std::string_view file, std::size_t start, std::size_t from) {
    while (from < file.size()) {
        const void* hit = std::memchr(file.data() + from, '[', file.size() - from);
        if (hit == nullptr) {
            break;
        }
        std::size_t bracket = static_cast<std::size_t>(static_cast<const char*>(hit) - file.data());
        std::size_t lineStart = bracket;
        while (lineStart > start && IsSpace(file[lineStart - 1])) {
            --lineStart;
        }
        if (lineStart == start || file[lineStart - 1] == '\n') {
            return lineStart;
        }
        from = bracket + 1;
    }
    return file.size();
}

// Whether the bytes from `from` on, after any blanks, start with `name` (case folded): what
// a header's trimmed name must do to be `name`.
bool NameMayFollow(std::string_view file, std::size_t from, std::string_view name) {
    while (from < file.size() && IsSpace(file[from])) {
        ++from;
    }
    return EqualIgnoringCase(file.substr(from, name.size()), name);
}

} // namespace

std::size_t TextStart(std::string_view file) {
    return file.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
}

ProfileLine ReadLine(std::string_view file, std::size_t begin) {
    ProfileLine line;
    line.begin = begin;
    const void* found = std::memchr(file.data() + begin, '\n', file.size() - begin);
    if (found == nullptr) {
        line.end = file.size();
        line.next = file.size();
    } else {
        line.end = static_cast<std::size_t>(static_cast<const char*>(found) - file.data());
        line.next = line.end + 1;
        if (line.end > begin && file[line.end - 1] == '\r') {
            --line.end;
        }
    }
    std::string_view text = Trim(file.substr(begin, line.end - begin));
    if (text.empty()) {
        line.kind = LineKind::Blank;
        return line;
    }
    if (text.front() == ';' || text.front() == '#') {
        return line;
    }
    if (text.front() == '[') {
        std::string_view::size_type close = text.rfind(']');
        if (close != std::string_view::npos) {
            line.kind = LineKind::Section;
            line.name = Trim(text.substr(1, close - 1));
            return line;
        }
    }
    std::string_view::size_type equals = text.find('=');
    if (equals != std::string_view::npos) {
        line.kind = LineKind::Entry;
        line.name = Trim(text.substr(0, equals));
        line.value = Trim(text.substr(equals + 1));
    }
    return line;
}

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::size_t FindSection(std::string_view file, std::string_view section) {
    const std::size_t start = TextStart(file);
    std::size_t at = start;
    while ((at = NextBracketLine(file, start, at)) < file.size()) {
        // Most headers are other sections': their names differ at once from this one, and
        // need no reading of their line.
        const std::size_t bracket = file.find('[', at);
        if (!NameMayFollow(file, bracket + 1, section)) {
            at = bracket + 1;
            continue;
        }
        ProfileLine header = ReadLine(file, at);
        if (header.kind == LineKind::Section && EqualIgnoringCase(header.name, section)) {
            return at;
        }
        at = header.next;
    }
    return file.size();
}

KeyLookup FindKeyInSection(std::string_view file, std::size_t header, std::string_view key) {
    KeyLookup result;
    if (header >= file.size()) {
        return result;
    }
    // Only the first section of that name counts; it ends at the next header.
    result.sectionFound = true;
    std::size_t at = ReadLine(file, header).next;
    result.insertAt = at;
    while (at < file.size()) {
        ProfileLine line = ReadLine(file, at);
        at = line.next;
        if (line.kind == LineKind::Section) {
            break;
        }
        if (line.kind == LineKind::Blank) {
            continue;
        }
        result.insertAt = line.next;
        if (line.kind == LineKind::Entry && EqualIgnoringCase(line.name, key)) {
            result.keyFound = true;
            result.keyLine = line;
            break;
        }
    }
    return result;
}

KeyLookup FindKey(std::string_view file, std::string_view section, std::string_view key) {
    return FindKeyInSection(file, FindSection(file, section), key);
}

} // namespace platform
