// What the readers of the launchers' JSON files share: the text parsed without exceptions, a
// member taken only once its type is checked, and the folder a string names. Only those
// readers include it: it is the one header that brings in nlohmann's library.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace wine_prefixes::json_members {

using nlohmann::json;

// The text as JSON, or a value that is no object, array or string when it is none: the
// parser is told not to throw, and gives a discarded value instead.
inline json Parsed(std::string_view text) {
    return json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
}

// The member `key` of `object` when it is a string; null otherwise.
inline const std::string* StringMember(const json& object, const char* key) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) {
        return nullptr;
    }
    return it->get_ptr<const std::string*>();
}

// The folder a launcher writes, without its trailing slashes; empty for an empty one or the
// root, which is no prefix.
inline std::string FolderAsWritten(std::string folder) {
    while (folder.size() > 1 && folder.ends_with('/')) {
        folder.pop_back();
    }
    if (folder == "/") {
        folder.clear();
    }
    return folder;
}

} // namespace wine_prefixes::json_members
