#include "platform/profile_lines.h"

#include "platform/ascii_case.h"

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

KeyLookup FindKey(std::string_view file, std::string_view section, std::string_view key) {
    KeyLookup result;
    bool inSection = false;
    for (std::size_t at = TextStart(file); at < file.size();) {
        ProfileLine line = ReadLine(file, at);
        at = line.next;
        if (line.kind == LineKind::Section) {
            if (inSection) {
                break; // only the first section of that name counts
            }
            inSection = EqualIgnoringCase(line.name, section);
            if (inSection) {
                result.sectionFound = true;
                result.insertAt = line.next;
            }
            continue;
        }
        if (!inSection || line.kind == LineKind::Blank) {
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

} // namespace platform
