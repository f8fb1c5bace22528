#include "platform/profile_edit.h"

#include "platform/profile_lines.h"

namespace platform {
namespace {

std::string_view LineBreakOf(std::string_view file) {
    std::string_view::size_type lf = file.find('\n');
    if (lf == std::string_view::npos || (lf > 0 && file[lf - 1] == '\r')) {
        return "\r\n";
    }
    return "\n";
}

std::string_view DropLeadingSpace(std::string_view value) {
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) {
        value.remove_prefix(1);
    }
    return value;
}

void AppendEntry(std::string& out, std::string_view key, std::string_view value) {
    out += key;
    out += '=';
    out += value;
}

} // namespace

bool EditProfile(std::string_view file, std::string_view section, std::string_view key,
                 std::string_view value, std::string& edited) {
    value = DropLeadingSpace(value);
    KeyLookup found = FindKey(file, section, key);
    std::string_view eol = LineBreakOf(file);
    std::string out;
    out.reserve(file.size() + section.size() + key.size() + value.size() + 8);
    if (found.keyFound) {
        if (Unquote(found.keyLine.value) == value) {
            return false;
        }
        out.append(file.substr(0, found.keyLine.begin));
        AppendEntry(out, found.keyLine.name, value);
        out.append(file.substr(found.keyLine.end));
    } else if (found.sectionFound) {
        out.append(file.substr(0, found.insertAt));
        if (found.insertAt == file.size() && !file.empty() && file.back() != '\n') {
            out += eol; // the section's last line was the file's last, without a line break
        }
        AppendEntry(out, key, value);
        out += eol;
        out.append(file.substr(found.insertAt));
    } else {
        out.append(file);
        if (file.size() > TextStart(file) && file.back() != '\n') {
            out += eol;
        }
        out += '[';
        out += section;
        out += ']';
        out += eol;
        AppendEntry(out, key, value);
        out += eol;
    }
    edited = std::move(out);
    return true;
}

std::string NewProfile(std::string_view section, std::string_view key, std::string_view value) {
    std::string edited;
    EditProfile({}, section, key, value, edited);
    return edited;
}

} // namespace platform
