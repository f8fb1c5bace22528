// RegOpenKeyExA, RegQueryValueExA and RegCloseKey over the Wine prefix's system.reg.
#include "platform/files/file_read.h"
#include "platform/files/wine_paths.h"
#include "platform/registry/game_folder_in_use.h"
#include "platform/registry/registry_memo.h"
#include "platform/registry/system_reg.h"
#include "platform/seam/seam_state.h"
#include "platform/text/ascii_case.h"
#include "platform/win32.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// An open key holds what the file said when it was opened.
struct OpenKey {
    std::string path;
    std::vector<platform::RegValue> values;
};

struct KeyTable {
    std::map<std::uintptr_t, OpenKey> keys;
    std::uintptr_t nextHandle = 0x1000;
};

// The program has a single thread.
KeyTable& Table() {
    static KeyTable table;
    return table;
}

LONG Fail(DWORD error) {
    SetLastError(error);
    return static_cast<LONG>(error);
}

std::string JoinPath(const std::string& base, const std::string& sub) {
    if (base.empty()) {
        return sub;
    }
    return sub.empty() ? base : base + "\\" + sub;
}

OpenKey* Find(HKEY key) {
    auto it = Table().keys.find(reinterpret_cast<std::uintptr_t>(key));
    return it == Table().keys.end() ? nullptr : &it->second;
}

LONG OpenKeyFromFile(HKEY key, LPCSTR subKey, PHKEY result) {
    if (result == nullptr) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    *result = nullptr;
    bool fromRoot = key == HKEY_LOCAL_MACHINE;
    const OpenKey* parent = fromRoot ? nullptr : Find(key);
    if (!fromRoot && parent == nullptr) {
        return Fail(ERROR_INVALID_HANDLE);
    }
    if (LONG fault = platform::seam::RegistryOpenFault(); fault != ERROR_SUCCESS) {
        return Fail(static_cast<DWORD>(fault));
    }
    std::string path = JoinPath(fromRoot ? std::string() : parent->path, subKey ? subKey : "");
    const std::string systemReg = platform::WinePrefixPath() + "/system.reg";
    std::vector<platform::RegValue> values;
    std::string foundPath;
    // A game folder the player pointed at stands for its entry; the search that settled
    // the prefix has read the game's key already.
    bool found = fromRoot && (platform::GameFolderKey(path, foundPath, values) ||
                              platform::RecallFoundKey(systemReg, path, foundPath, values));
    if (!found) {
        std::string file;
        platform::FileInfo info;
        platform::seam::RegistryFileRead();
        DWORD error =
            platform::ReadWholeFile(systemReg, file, info, platform::kMaxRegistryFileBytes);
        if (error != ERROR_SUCCESS || !info.exists) {
            // No registry file, or none that can be read: the key is not there.
            return Fail(error == ERROR_ACCESS_DENIED ? ERROR_ACCESS_DENIED : ERROR_FILE_NOT_FOUND);
        }
        found = fromRoot ? platform::FindProgramKey(file, path, values, foundPath)
                         : platform::FindRegistryKey(file, path, values);
        if (found && fromRoot) {
            platform::KeepFoundKey(systemReg, info.stamp, path, foundPath, values);
        }
    }
    if (!found) {
        return Fail(ERROR_FILE_NOT_FOUND);
    }
    if (fromRoot) {
        path = std::move(foundPath);
    }
    KeyTable& table = Table();
    std::uintptr_t handle = table.nextHandle;
    table.nextHandle += 4;
    table.keys.emplace(handle, OpenKey{std::move(path), std::move(values)});
    platform::seam::KeyOpened();
    *result = reinterpret_cast<HKEY>(handle);
    return ERROR_SUCCESS;
}

} // namespace

// The access asked for is not checked: the file is only read. Keys are always read as a
// 32-bit program sees them (Wow6432Node first in a 64-bit prefix), the view that
// KEY_WOW64_32KEY names.
LONG RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD /*options*/, REGSAM /*desired*/, PHKEY result) {
    // Memory that runs out is an error number, as the Windows function gives it.
    try {
        return OpenKeyFromFile(key, subKey, result);
    } catch (...) {
        return Fail(ERROR_NOT_ENOUGH_MEMORY);
    }
}

LONG RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                      LPDWORD dataSize) {
    const OpenKey* open = Find(key);
    if (open == nullptr) {
        return Fail(ERROR_INVALID_HANDLE);
    }
    if (reserved != nullptr || (data != nullptr && dataSize == nullptr)) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    std::string_view name = valueName != nullptr ? valueName : "";
    for (const platform::RegValue& value : open->values) {
        if (!platform::EqualIgnoringCase(value.name, name)) {
            continue;
        }
        if (type != nullptr) {
            *type = value.type;
        }
        if (dataSize == nullptr) {
            return ERROR_SUCCESS;
        }
        DWORD room = *dataSize;
        *dataSize = static_cast<DWORD>(value.data.size());
        if (data == nullptr) {
            return ERROR_SUCCESS;
        }
        if (value.data.size() > room) {
            return Fail(ERROR_MORE_DATA);
        }
        std::memcpy(data, value.data.data(), value.data.size());
        return ERROR_SUCCESS;
    }
    return Fail(ERROR_FILE_NOT_FOUND);
}

LONG RegCloseKey(HKEY key) {
    if (key == HKEY_LOCAL_MACHINE) {
        return ERROR_SUCCESS;
    }
    auto it = Table().keys.find(reinterpret_cast<std::uintptr_t>(key));
    if (it == Table().keys.end()) {
        return Fail(ERROR_INVALID_HANDLE);
    }
    Table().keys.erase(it);
    platform::seam::KeyClosed();
    return ERROR_SUCCESS;
}
