// Where the game is installed, from its registry entry; the settings files lie below it.
#include "settings/mission_settings.h"

#include "platform/win32.h"

#include <algorithm>

namespace {

// Closes an opened registry key when the lookup leaves it, whatever the query returned.
class OpenRegistryKey {
public:
    explicit OpenRegistryKey(HKEY key) : m_key(key) {}
    ~OpenRegistryKey() { RegCloseKey(m_key); }
    OpenRegistryKey(const OpenRegistryKey&) = delete;
    OpenRegistryKey& operator=(const OpenRegistryKey&) = delete;

    HKEY get() const { return m_key; }

private:
    HKEY m_key;
};

constexpr DWORD kDirectorySize = 256;

} // namespace

bool CMissionSettings::FindGameDirectory(std::string& dir) const {
    // The game's installer is a 32-bit program: on 64-bit Windows its key is in the 32-bit
    // view, whatever the bitness of this program.
    if (m_edition == nullptr) {
        SetLastError(ERROR_FILE_NOT_FOUND); // no edition: no entry to find, as for no game
        return false;
    }
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, m_edition->registryKey, 0,
                      KEY_QUERY_VALUE | KEY_WOW64_32KEY, &opened) != ERROR_SUCCESS) {
        return false;
    }
    BYTE data[kDirectorySize];
    DWORD size = kDirectorySize;
    DWORD type = REG_NONE;
    LONG status = ERROR_SUCCESS;
    {
        const OpenRegistryKey key(opened);
        status = RegQueryValueExA(key.get(), m_edition->registryValue, nullptr, &type, data, &size);
    }
    if (status != ERROR_SUCCESS) {
        return false;
    }
    // The bytes are taken as text whatever the value's type says: up to the first NUL, or
    // all of them when the value was stored without one.
    const BYTE* const begin = data;
    const BYTE* const end = begin + std::min(size, kDirectorySize);
    std::string text(begin, std::find(begin, end, BYTE{0}));
    if (text.empty() || text.back() != '\\') {
        text += '\\';
    }
    dir = std::move(text);
    return true;
}

bool CMissionSettings::GetScriptsDirectory(std::string& dir) const {
    if (!FindGameDirectory(dir)) {
        return false;
    }
    dir += edition::kScriptsIni.folder;
    return true;
}
