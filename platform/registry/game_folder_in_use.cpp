/*
 * Answers a lookup of one key from a single slot in memory instead of a registry file. Making a
 * GameFolderInUse saves the slot's entry and replaces it, and ending the object puts the saved
 * entry back, so nested objects have to end in the reverse order of their making.
 */
#include "platform/registry/game_folder_in_use.h"

#include "platform/text/ascii_case.h"

#include <utility>

namespace platform {
namespace {

struct InUse {
    std::string key;
    std::string value;
    std::string folder;
};

// The program has a single thread; the innermost object wins.
std::optional<InUse>& Current() {
    static std::optional<InUse> current;
    return current;
}

} // namespace

GameFolderInUse::GameFolderInUse(std::string key, std::string value, std::string folder) {
    if (const std::optional<InUse>& now = Current()) {
        m_before = Entry{now->key, now->value, now->folder};
    }
    Current() = InUse{std::move(key), std::move(value), std::move(folder)};
}

GameFolderInUse::~GameFolderInUse() {
    if (m_before) {
        Current() = InUse{std::move(m_before->key), std::move(m_before->value),
                          std::move(m_before->folder)};
    } else {
        Current().reset();
    }
}

bool GameFolderKey(std::string_view key, std::string& foundPath, std::vector<RegValue>& values) {
    const std::optional<InUse>& now = Current();
    if (!now || !EqualIgnoringCase(key, now->key)) {
        return false;
    }
    foundPath.assign(key);
    values.clear();
    std::string text = now->folder;
    // REG_SZ data counts its ending NUL, as strings read from system.reg do: a folder of 10 bytes
    // gives 11.
    text.push_back('\0');
    values.push_back({now->value, REG_SZ, std::move(text)});
    return true;
}

} // namespace platform
