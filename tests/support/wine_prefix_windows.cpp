// The Windows form of the tests' prefix: the system's registry, files in a temporary folder.
#include "platform/win32.h"
#include "tests/support/registry_32.h"
#include "tests/support/wine_prefix.h"

#include <algorithm>
#include <cstdlib>

namespace qmtest {

namespace {

// A test that cannot stage its registry would test nothing: it stops.
void Require(LONG status) {
    if (status != ERROR_SUCCESS) {
        std::abort();
    }
}

} // namespace

WinePrefix::WinePrefix() : m_root(m_dir.path() / "prefix") {
    std::filesystem::create_directories(driveC());
}

WinePrefix::~WinePrefix() {
    for (const Replaced& r : m_replaced) {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, r.key.c_str(), 0, KEY_SET_VALUE | kGameKeyView,
                          &key) != ERROR_SUCCESS) {
            continue;
        }
        if (r.existed) {
            RegSetValueExA(key, r.name.c_str(), 0, REG_SZ,
                           reinterpret_cast<const BYTE*>(r.value.c_str()),
                           static_cast<DWORD>(r.value.size() + 1));
        } else {
            RegDeleteValueA(key, r.name.c_str());
        }
        RegCloseKey(key);
    }
    // The deepest first: a key goes only when what it holds has gone.
    for (auto it = m_created.rbegin(); it != m_created.rend(); ++it) {
        RegDeleteKeyExA(HKEY_LOCAL_MACHINE, it->c_str(), kGameKeyView, 0);
    }
}

std::string WinePrefix::registered(std::string_view value) const {
    if (value.size() >= 3 && (value[0] == 'C' || value[0] == 'c') && value[1] == ':' &&
        value[2] == '\\') {
        return driveC().string() + std::string(value.substr(2));
    }
    return std::string(value);
}

void WinePrefix::create(std::string_view key) {
    std::string path;
    std::size_t from = 0;
    while (from <= key.size()) {
        const std::size_t end = std::min(key.find('\\', from), key.size());
        path = std::string(key.substr(0, end));
        if (!GameKeyExists(path)) {
            HKEY made = nullptr;
            Require(RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr,
                                    REG_OPTION_NON_VOLATILE, KEY_WRITE | kGameKeyView, nullptr,
                                    &made, nullptr));
            RegCloseKey(made);
            m_created.push_back(path);
        }
        from = end + 1;
    }
}

void WinePrefix::setString(std::string_view key, std::string_view name, std::string_view value) {
    const std::string path(key);
    const bool madeHere = !GameKeyExists(path);
    create(key);
    HKEY opened = nullptr;
    Require(RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0,
                          KEY_QUERY_VALUE | KEY_SET_VALUE | kGameKeyView, &opened));
    const std::string valueName(name);
    if (!madeHere) {
        const std::optional<std::string> old = ReadGameString(path, valueName);
        Replaced before{path, valueName, old.has_value(), old.value_or("")};
        m_replaced.push_back(std::move(before));
    }
    const std::string text = registered(value);
    const LONG status = RegSetValueExA(opened, valueName.c_str(), 0, REG_SZ,
                                       reinterpret_cast<const BYTE*>(text.c_str()),
                                       static_cast<DWORD>(text.size() + 1));
    RegCloseKey(opened);
    Require(status);
}

void WinePrefix::addKey(std::string_view key) {
    create(key);
}

} // namespace qmtest
