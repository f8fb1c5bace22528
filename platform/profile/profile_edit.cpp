#include "platform/profile/profile_edit.h"

#include "platform/profile/profile_lines.h"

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

bool EditProfileSection(std::string_view file, std::size_t header, std::string_view section,
                        std::string_view key, std::string_view value, std::string& edited,
                        std::size_t& from) {
    value = DropLeadingSpace(value);
    KeyLookup found = FindKeyInSection(file, header, key);
    if (found.keyFound && Unquote(found.keyLine.value) == value) {
        return false;
    }
    std::string_view eol = LineBreakOf(file);
    edited.clear();
    edited.reserve(file.size() + section.size() + key.size() + value.size() + 8);
    if (found.keyFound) {
        from = found.keyLine.begin;
        edited.append(file.substr(0, found.keyLine.begin));
        AppendEntry(edited, found.keyLine.name, value);
        edited.append(file.substr(found.keyLine.end));
    } else if (found.sectionFound) {
        from = found.insertAt;
        edited.append(file.substr(0, found.insertAt));
        if (found.insertAt == file.size() && !file.empty() && file.back() != '\n') {
            edited += eol; // the section's last line was the file's last, without a line break
        }
        AppendEntry(edited, key, value);
        edited += eol;
        edited.append(file.substr(found.insertAt));
    } else {
        from = file.size();
        edited.append(file);
        if (file.size() > TextStart(file) && file.back() != '\n') {
            edited += eol;
        }
        edited += '[';
        edited += section;
        edited += ']';
        edited += eol;
        AppendEntry(edited, key, value);
        edited += eol;
    }
    return true;
}

bool EditProfile(std::string_view file, std::string_view section, std::string_view key,
                 std::string_view value, std::string& edited) {
    std::size_t from = 0;
    return EditProfileSection(file, FindSection(file, section), section, key, value, edited, from);
}

std::string NewProfile(std::string_view section, std::string_view key, std::string_view value) {
    std::string edited;
    EditProfile({}, section, key, value, edited);
    return edited;
}

} // namespace platform
